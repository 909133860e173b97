#pragma once

#include <vector>

#include "core/framework/Panel.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// One of the nine cells of the talent panel: its parts, which the panel fills.
class TalentCard final : public Component {
 public:
  Ref<Image> Icon;
  /// The badge that bears `LevelText`, and the strip under `Description`.
  Ref<Node> Level, Plate;
  Ref<Text> LevelText, Description;

  void Describe(Fields& fields) override;
};

/// The talents that may gain the next level: those below the cap, and not too far ahead of the lowest.
std::vector<int> TalentCandidates(const std::vector<int>& levels);

/// The talent tab. For money, a selector hops over the nine talents and the one it stops on gains a level; every level
/// makes the next dearer.
class UI_TalentPanel final : public Panel {
 public:
  UI_TalentPanel() : Panel("TalentPanel") {}

  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnter() override;

 private:
  void SetContent() override;
  void Init();
  /// Draws the eye to the button after an early defeat.
  void ShineUpdate() const;
  void ShowTalent(int talent);
  /// Tells the player if he is short of money.
  static bool CheckMoney();
  void RandomTalent();
  Routine WaitRandom();
  void Upgrade(int talent);
  Routine ShowResult(int talent);
  void PlayUpgradeEffect();

  Ref<Node> btn_Upgrade, ShineImage;
  Ref<Text> text_title, text_upgrademoney, text_upgradeDes;
  /// By TalentType.
  std::vector<Ref<TalentCard>> trans_talents;
  std::vector<Asset<Sprite>> sp_talentIcon;
  Asset<Sprite> sp_locktalent, lockedCard, unlockedCard;
  Ref<Node> trans_select;

  // The result: its window, and in it the bonus before and after with the arrow between them.
  Ref<CanvasGroup> cg_noticepanel;
  Ref<Node> Notice, Numbers;
  Ref<Image> img_uptalentIcon;
  Ref<Text> text_noticeDes, text_uptalentDes, text_lastnum, text_nextnum;
  Template go_upgrade;
  Ref<ParticleSystem> ps_upgrade;

  /// From the first hop until the result has gone.
  bool beRandom = false;
  /// The percentage that a level adds, by TalentType.
  std::vector<float> talentCoes;
};

}  // namespace game
