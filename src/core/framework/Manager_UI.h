#pragma once

#include <map>
#include <vector>

#include "core/framework/MonoSingleton.h"
#include "core/framework/UI_Base.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Image.h"

namespace game {

struct PanelTp_Go {
  UIPanelType Tp = UIPanelType::None;
  Template Go;

  void Describe(Fields& fields);
};

/// The scene's stack of open panels: the top one takes the pointer, those below are paused. A panel is made at the
/// first push of its type and kept for the next. Also serves the items' icons and frames.
class Manager_UI final : public MonoSingleton<Manager_UI> {
 public:
  /// Pushing a panel that is already open only pauses the top one and brings the panel's object to the front.
  void PushPanel(UIPanelType type);
  /// Does nothing unless that panel is on top.
  void PopPanel(UIPanelType type);
  /// Forgets the panels without telling them.
  void ClearStack();
  /// Has each open panel settle up, from the bottom up.
  void SettleUp();
  void LoadMainSceneUI() { StartAfresh(UIPanelType::UIMainPanel); }
  void LoadBattleSceneUI() { StartAfresh(UIPanelType::UIBattlePanel); }

  /// From the bottom up.
  const std::vector<Ref<UI_Base>>& Stack() const { return stack; }
  bool IsOnTop(UIPanelType type) const;

  static Asset<Sprite> GetEquipIcon(const std::string& name);
  /// Gives the image the frame of that quality, or the best frame there is.
  void SetQualitySptite(Image& image, int quality) const;

  /// Raised with the step's id, a moment after the push of the panel that the tutorial is waiting for.
  Signal<int> guideStepDue;

  void Describe(Fields& fields) override;

 private:
  void StartAfresh(UIPanelType first);
  Ref<Node> PanelObject(UIPanelType type);

  /// The top bar, which stays in front of every panel.
  Ref<Node> UIFixPanel;
  Ref<Node> canvas;
  std::vector<PanelTp_Go> PanelList;
  std::vector<Asset<Sprite>> QualitySprites;
  std::map<UIPanelType, Ref<Node>> _panelDic;
  std::vector<Ref<UI_Base>> stack;
};

}  // namespace game
