// The carousel, the sections and the start of a battle.
#include "core/manager/Formulas.h"
#include "core/manager/Manager_Medium.h"
#include "engine/ui/Tweens.h"
#include "menus/main/ScrollCanStop.h"
#include "menus/main/ScrollMove.h"
#include "menus/main/StageInfo.h"
#include "menus/main/UI_MainPanel.h"

namespace game {
namespace {

/// The row has two blank cells before stage 1, so that it can reach the centre, and four locked ones after the last.
constexpr int kExtraCells = 6;
constexpr float kStartPulseScale = 1.08f;
constexpr float kStartPulseSeconds = 0.5f;
constexpr float kBlinkSeconds = 0.5f;

// Sections count from 1, as _currentStage does.
int SectionOf(int stage) { return formulas::SectionOf(stage, Config().LvCountInSection); }

}  // namespace

void UI_MainPanel::InitStages() {
  Listen(eEventTypeEnum::ShineSelectStage, &UI_MainPanel::ShineSelectStage);
  // With stage 12 unlocked there are 18 cells: two blanks, stages 1 to 12, and the locked 13 to
  // 16.
  StageScroll->initScrollview(std::bind_front(&UI_MainPanel::SetStageInfo, this), Record().stage + kExtraCells,
                              Record().stage);
  StageScroll->node->Get<ScrollCanStop>()->stopScrollCallback.Add(this, &UI_MainPanel::OnScrollEnd);

  OnClick(Btn_start, [this] {
    Medium().stageAllBoxDataList.clear();
    // Input goes off before the loading begins, so a second tap cannot start the battle twice.
    TakeInput(false);
    BattleStart();
  });
  OnClick(Btn_nextStage, &UI_MainPanel::MoveToNextStage);
  OnClick(Btn_lastStage, &UI_MainPanel::MoveToLastStage);
  tween::Scale(Btn_start, kStartPulseScale, kStartPulseSeconds).Loops(kForever, Loop::Yoyo);
}

void UI_MainPanel::SetStageInfo(const Ref<Node>& cell, int index) const {
  StageInfo& info = *cell->Get<StageInfo>();
  // Cells 0 and 1 give -1 and 0, the blanks; cell 2 is stage 1.
  const int stage = index - 1;
  const int top = Record().stage;
  info.Stage = stage;
  info.Face->SetActive(stage >= 1);
  // A blank cell has no level to look up, so the rest of it is left as it was.
  if (stage < 1) return;

  info.LvConfig = &Tables().GetLevelConfig(stage);
  const bool boss = info.LvConfig->Kind() == eLevelType::Elite;
  const int placeInSection = formulas::PlaceInSection(Medium().currentSelectLevel, Config().LvCountInSection);
  info.StageText->SetText(boss || stage < top ? "" : stage > top ? "??" : std::to_string(placeInSection));
  info.IsPassed->SetActive(stage < top);
  info.IsBoss->SetActive(boss);
  // The colours repeat: with four of them, section 5 takes the first again. The list must not be
  // empty, as its size is the divisor.
  info.SectionBG->color = SectionColor.at((SectionOf(stage) - 1) % SectionColor.size());
}

void UI_MainPanel::ShineSelectStage(const Ref<Image>& image) {
  if (_seletcImage) {
    _seletcImage->node->SetActive(false);
    tween::Kill(_seletcImage);
  }
  _seletcImage = image;
  // The blink may have left the image at any alpha, so it starts again from opaque.
  image->color = kWhite;
  image->node->SetActive(true);
  tween::Fade(image, 0, kBlinkSeconds).Loops(kForever, Loop::Yoyo);
}

void UI_MainPanel::BattleStart() {
  // A locked cell can be the selected one; with 12 unlocked and 14 selected, stage 12 is played.
  const int stage = std::min(StageScroll->Selected().Stage, Record().stage);
  Manager_Medium& medium = Medium();
  medium.currentSelectLevel = stage;
  // Replaying an older stage stores -1, which matches no hint stage, so ShowNewplayerGuide stays
  // quiet afterwards.
  medium.lastSelectLevel = stage == Record().stage ? stage : -1;
  medium.SelectLevelData = &Tables().GetLevelConfig(stage);
  medium.LoadBattleScene(true, Manager_Medium::kSelectedStage);
}

void UI_MainPanel::OnScrollEnd() {
  const int section = SectionOf(StageScroll->Selected().Stage);
  // The exchange stores the new section and yields the old one, so a scroll within one section
  // loads nothing.
  if (std::exchange(_currentStage, section) != section) StartRoutine(LoadAnotherScene());
}

void UI_MainPanel::MoveToLastStage() {
  if (_currentStage > 1) MoveToSection(_currentStage - 1);
}

void UI_MainPanel::MoveToNextStage() {
  if (_currentStage < SectionOf(Record().stage)) MoveToSection(_currentStage + 1);
}

void UI_MainPanel::MoveToSection(int section) {
  // Set before the row moves, so that an OnScrollEnd for the same section finds no change and
  // starts no second swap.
  _currentStage = section;
  // The number of stages before the section: with 10 to a section, section 3 gives 20.
  StageScroll->SetStartIndex((section - 1) * Config().LvCountInSection);
  ShineSelectStage(StageScroll->Selected().IsSelected);
  StartRoutine(LoadAnotherScene());
}

Routine UI_MainPanel::LoadAnotherScene() {
  // A finger that was already down can end a second drag behind the cover, and two swaps at once would leave two roads.
  while (std::exchange(changingRoad_, true)) co_await NextFrame();
  BgImageFadeIn();
  // Waits as long as the fade takes, so that the road changes behind a black screen.
  co_await Seconds(kCoverSeconds);
  // The section is read only now, so a swap that had to wait its turn uses the latest choice.
  text_currentStage->SetText(std::to_string(_currentStage));
  co_await Medium().LoadAnotherBattleScene(Medium().SceneOfSection(_currentStage));
  changingRoad_ = false;
}

}  // namespace game
