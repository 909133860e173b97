/*
 * Leads the player through the tutorial's steps, each a table row. Start waits for the menu to
 * come to rest and takes up the first step due; panels call for others through guideStepDue, which
 * runs OpenNov. Info then aims the mask and finger and arms the element's EventThrough, whose
 * callback, or the CloseGuide event, runs NovExit. That marks the step as over and, if the row
 * leads on, comes back to Info with the next. NovId and row_ hold the step in hand throughout.
 */
#include "menus/tutorial/NoviceGuidePanel.h"

#include "core/framework/Manager_UI.h"
#include "core/manager/Manager_Medium.h"
#include "engine/base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"
#include "menus/main/UI_MainPanel.h"
#include "menus/tutorial/EventThrough.h"
#include "menus/tutorial/GuidanceMask.h"
#include "menus/tutorial/TutorialSteps.h"
#include "services/LogServerManager.h"

namespace game {
namespace {

/// Added to a row's own delay; also how long a pushed panel takes to call for its step.
constexpr float kStepPause = 0.1f;

/// The finger bobs between these heights over the element's centre.
constexpr float kFingerHigh = 66;
constexpr float kFingerLow = 22;
constexpr float kFingerSeconds = 0.45f;

int StepCount() { return static_cast<int>(Tables().GuideData.size()); }

// An EventTag of 0 means that there is no control to forward to; 3 would look for the tag Event3.
Ref<Node> EventObject(const NoviceGuideData& row) {
  return row.EventTag == 0 ? nullptr : Scenes::Current().FindWithTag(Format("Event{0}", row.EventTag));
}

bool MenuIsAtRest() {
  const std::vector<Ref<UI_Base>>& panels = Manager_UI::Instance()->Stack();
  const Ref<UI_MainPanel> main = panels.empty() ? nullptr : panels.back().As<UI_MainPanel>();
  return main && main->IsAtRest();
}

}  // namespace

REGISTER_COMPONENT(NoviceGuidePanel);

void NoviceGuidePanel::Describe(Fields& fields) { BIND(fields, NovComponentCon, Mask, Finger, Shield); }

void NoviceGuidePanel::Created() {
  instance = this;
  // One that an earlier visit to the menu was waiting for.
  Medium().CurrentGuideData = nullptr;
}

void NoviceGuidePanel::Start() {
  Manager_UI::Instance()->guideStepDue.Add(this, &NoviceGuidePanel::OpenNov);
  if (!Record().isGuideOver) StartRoutine(BeginWhenAtRest());
}

void NoviceGuidePanel::Destroyed() {
  EventCenter::RemoveAllOf(*this);
  // A step taken up counts as over when the panel goes. The record is reached only while its
  // manager still exists.
  if (row_ && Manager_Medium::Instance) tutorial::StateOf(Record(), NovId).IsOver = true;
}

Routine NoviceGuidePanel::BeginWhenAtRest() {
  while (!MenuIsAtRest()) co_await NextFrame();
  const int step = TakeUpStep(tutorial::kOpenEquipment);
  if (step == tutorial::kNoStep) co_return;
  tutorial::LayOutBag(Record());
  if (step != tutorial::kMergeDrones && step != tutorial::kEquipDrone) co_return OpenNov(step);

  // The player has found the tab once already, so it is opened for him; its panel then calls for the step.
  Medium().CurrentGuideData = Tables().GetNoviceGuideData(step);
  // Keeps the player from tapping something else while the panel comes up.
  HoldInput(kStepPause);
  Pointer::Current().SendClick(EventObject(*Tables().GetNoviceGuideData(tutorial::kOpenEquipment)));
}

int NoviceGuidePanel::TakeUpStep(int first) {
  const bool equipmentIsOpen = Manager_UI::Instance()->IsOnTop(UIPanelType::UIEquipPanel);
  const int step = tutorial::NextStep(Record(), first, StepCount(), equipmentIsOpen);
  if (step == tutorial::kNoStep) Record().isGuideOver = true;
  return step;
}

void NoviceGuidePanel::OpenNov(int novID) {
  if (Record().isGuideOver) return;
  // A row that leads on is not replaced from outside: it is closed, and NovExit picks the
  // successor, whatever novID asks for.
  if (row_ && row_->IsNext == 1) return CloseGuide();
  // A second call for the step in hand finishes it instead of showing it again.
  if (row_ && novID == NovId) {
    tutorial::StateOf(Record(), NovId).IsOver = true;
    NovComponentCon->SetActive(false);
    return;
  }
  NovId = novID;
  Info();
}

void NoviceGuidePanel::Info() {
  row_ = Tables().GetNoviceGuideData(NovId);
  if (!row_ || tutorial::StateOf(Record(), NovId).IsOver) return;
  NovComponentCon->SetActive(true);
  const Ref<Node> element = Scenes::Current().FindWithTag(Format("Guide{0}", row_->Tag));
  if (!element) return;

  // The element may outlive the panel, so the callback checks before it calls.
  EventThrough::GET(element)->Init(EventObject(*row_), row_->EventType, [guide = Ref<NoviceGuidePanel>(this)] {
    if (guide) guide->CloseGuide();
  });
  const bool endsByEvent = row_->EventType == guide_event::kOther;
  // The flag keeps a second listener from being added if one is still waiting from an earlier
  // step.
  if (endsByEvent && !std::exchange(awaitsEvent_, true)) {
    EventCenter::AddListener(eEventTypeEnum::CloseGuide, this, &NoviceGuidePanel::CloseGuide);
  }
  AimMask(element->Get<Image>());
  Finger->SetActive(!endsByEvent);
  if (!endsByEvent) PointAt(*element);
  EventCenter::Broadcast(eEventTypeEnum::GuideStart, NovId);
}

void NoviceGuidePanel::AimMask(const Ref<Image>& element) {
  Mask->node->SetActive(true);
  Mask->material = assets::Load<Material>("GuideMaterials/RectGuidanceMat");
  // The earlier step's controller would go on writing its own hole size to the same image.
  if (_rect) _rect->SetEnabled(false);
  _rect = Mask->node->Add<RectGuidanceController>();
  // MAwake reads the target, so it has to be set first.
  _rect->SetTarget(element);
  _rect->MAwake();
}

void NoviceGuidePanel::PointAt(Node& element) {
  const Vec3 spot{RectOf(element).CanvasCenter(), 0};
  // The last bobbing loops forever and would pull the finger back to the former element.
  tween::Kill(Finger);
  Finger->SetPosition(spot + kUp * kFingerHigh);
  tween::Move(Finger, spot + kUp * kFingerLow, kFingerSeconds).Loops(kForever, Loop::Yoyo);
}

void NoviceGuidePanel::CloseGuide() {
  if (row_) RestartRoutine("NovExit", NovExit());
}

Routine NoviceGuidePanel::NovExit() {
  if (std::exchange(awaitsEvent_, false)) {
    EventCenter::RemoveListener(eEventTypeEnum::CloseGuide, this, &NoviceGuidePanel::CloseGuide);
  }
  LogServerManager::Instance->LogStringEvent(Format("新手引导{0}", NovId));
  tutorial::StateOf(Record(), NovId).IsOver = true;
  NovComponentCon->SetActive(false);
  tween::Kill(Finger);

  // A row that does not lead on ends the chain here, and if its id is the last, the whole tutorial
  // with it.
  if (row_->IsNext != 1) {
    Medium().CurrentGuideData = nullptr;
    if (NovId >= StepCount()) Record().isGuideOver = true;
    co_return;
  }
  // Shield and wait use the same span, to cover the gap between two steps: a NextDelay of 0.5
  // makes both 0.6 s.
  HoldInput(row_->NextDelay + kStepPause);
  co_await Seconds(row_->NextDelay + kStepPause);
  const int next = TakeUpStep(NovId + 1);
  Medium().CurrentGuideData = Tables().GetNoviceGuideData(next);
  if (next == tutorial::kNoStep) co_return;
  NovId = next;
  Info();
}

void NoviceGuidePanel::HoldInput(float seconds) {
  Shield->SetActive(true);
  After(Seconds(seconds), [this] { Shield->SetActive(false); });
}

}  // namespace game
