/*
 * Runs the open panels as a stack, with one cached object per panel type. A push pauses the old
 * top, finds or clones the new panel's object and enters it; a pop exits the top and resumes the
 * one below. Each scene has to begin with StartAfresh, which finds the canvas that clones are put
 * under and the bar that each push brings to the front.
 */
#include "core/framework/Manager_UI.h"

#include <algorithm>

#include "core/manager/Manager_Medium.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {
constexpr float kGuideDelay = 0.1f;
}

REGISTER_COMPONENT(Manager_UI);

void PanelTp_Go::Describe(Fields& fields) { BIND(fields, Tp, Go); }

void Manager_UI::Describe(Fields& fields) { BIND(fields, PanelList, QualitySprites); }

void Manager_UI::PushPanel(UIPanelType type) {
  if (!stack.empty()) stack.back()->OnPause();
  const Ref<Node> object = PanelObject(type);
  object->SetLocalPosition(kZero);
  object->MoveToFront();

  const Ref<UI_Base> panel = object->GetInChildren<UI_Base>();
  if (std::ranges::find(stack, panel) != stack.end()) return logging::Error("Push Error: Panel Has Exist!");
  stack.push_back(panel);
  panel->OnEnter();
  // Comes after the panel's own move to the front, or the panel would cover the bar.
  UIFixPanel->MoveToFront();

  const NoviceGuideData* step = Medium().CurrentGuideData;
  // Captures the id rather than the step, so the signal names the step that was current at the
  // push, even if the tutorial has moved on since.
  if (step && step->Panel == NameOf(type)) After(Seconds(kGuideDelay), [this, id = step->ID] { guideStepDue(id); });
}

void Manager_UI::PopPanel(UIPanelType type) {
  if (!IsOnTop(type)) return;
  const Ref<UI_Base> panel = stack.back();
  // Off the stack before OnExit, so IsOnTop is already false for the panel while it exits.
  stack.pop_back();
  panel->OnExit();
  if (!stack.empty()) stack.back()->OnResume();
}

// Matches by name: the node that holds the panel component must be called exactly like its
// enumerator.
bool Manager_UI::IsOnTop(UIPanelType type) const { return !stack.empty() && stack.back()->node->name == NameOf(type); }

void Manager_UI::ClearStack() {
  stack.clear();
  _panelDic.clear();
}

void Manager_UI::SettleUp() {
  // By index: a draw that ends now may push the box panel, which has its own debts.
  for (std::size_t i = 0; i < stack.size(); ++i) stack[i]->SettleUp();  // NOLINT(modernize-loop-convert)
}

void Manager_UI::StartAfresh(UIPanelType first) {
  ClearStack();
  canvas = Scenes::Current().Find("Canvas");
  UIFixPanel = Scenes::Current().Find("UIFixUpPanel");
  PushPanel(first);
}

Ref<Node> Manager_UI::PanelObject(UIPanelType type) {
  // A reference to the cache slot, which the last line fills. If there is no template the slot
  // stays empty, and the next push searches again.
  Ref<Node>& object = _panelDic[type];
  if (object) return object;
  const auto entry = std::ranges::find(PanelList, type, &PanelTp_Go::Tp);
  if (entry == PanelList.end()) throw std::logic_error(Format("this scene has no template for {0}", NameOf(type)));
  return object = entry->Go->Clone(*canvas);
}

Asset<Sprite> Manager_UI::GetEquipIcon(const std::string& name) {
  return assets::Load<Sprite>("Sprites/EquipIcon/" + name);
}

void Manager_UI::SetQualitySptite(Image& image, int quality) const {
  // With 5 sprites, quality 7 gives index 4 and -1 gives 0. The list needs at least one sprite,
  // since the upper bound may not fall below 0.
  image.sprite = QualitySprites.at(std::clamp(quality, 0, static_cast<int>(QualitySprites.size()) - 1));
}

}  // namespace game
