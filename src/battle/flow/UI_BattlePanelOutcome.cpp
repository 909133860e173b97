// How a battle ends, at the door or in death, and what happens while another panel covers it.
#include "battle/flow/BattleCamera.h"
#include "battle/flow/BattleRoad.h"
#include "battle/flow/UI_BattlePanel.h"
#include "battle/flow/WaveManager.h"
#include "battle/flow/WeaponButtons.h"
#include "battle/player/Player.h"
#include "core/framework/Manager_UI.h"
#include "core/framework/ObjectPool.h"
#include "core/manager/Manager_Medium.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Tweens.h"
#include "services/AttributionManager.h"

namespace game {
namespace {

/// A win with at least this part of the hit points left makes the next battle harder.
constexpr float kEasyWinHp = 0.3f;
constexpr float kTopUpSeconds = 0.1f;
constexpr float kWalkInSeconds = 2;
/// The road stops when the door area has come this far, to the middle of the view.
constexpr float kDoorRestZ = -39;
constexpr float kDoorPollSeconds = 0.02f;
constexpr std::string_view kDoorWatcher = "WaitDoorToMedium";

}  // namespace

void UI_BattlePanel::LevelWin() {
  if (Medium().levelWin) return;

  if (!isCar) {
    Medium().ChangeDiffculty(static_cast<float>(currentPlayer->maxHp) * kEasyWinHp <=
                             static_cast<float>(currentPlayer->HP));
  }
  currentPlayer->StopFire();
  road->DoorEndGame1();
  tween_levelProgress.Kill();
  tween::SliderValue(progressSlider, 1, kTopUpSeconds).Linear().RealTime();
  view->GlideAfterWin();
  ClearForEndPanel();
  // Or the slow motion's time would come back when the end panel closes.
  Time::SetScale(1);
  WalkIntoDoor();
  LevelOver();
  StartRoutine(kDoorWatcher, WaitDoorToMedium());

  Medium().levelWin = true;
  ++Medium().WinCombo;
  AttributionManager::Instance()->StageEnd(AttributionManager::StageResult::Won);
  // The end panel goes by the highest stage as it was during the battle.
  Manager_UI::Instance()->PushPanel(UIPanelType::UIBattleEndPanel);
  if (Record().stage == Medium().currentSelectLevel) Medium().NextStage();
}

void UI_BattlePanel::WalkIntoDoor() {
  go_player->SetParent(road->door);
  tween::LocalMoveZ(go_player, 0, kWalkInSeconds).Linear().OnComplete(this, [this] {
    StopEngine();
    if (const Ref<Animator> animator = go_player->Get<Animator>()) animator->SetFlag("Idle", true);
  });
}

void UI_BattlePanel::LevelOver() {
  const Ref<WaveManager> waves = WaveManager::Instance();
  waves->BattleStop();
  if (waves->IsMad) waves->ToNormal();
}

Routine UI_BattlePanel::WaitDoorToMedium() {
  while (road->door->Position().z > kDoorRestZ) co_await Seconds(kDoorPollSeconds);
  StopScroll();
}

void UI_BattlePanel::StopScroll() {
  road->StopScroll();
  IsSceneMoving = false;
}

void UI_BattlePanel::StopEngine() {
  if (const Ref<AudioSource> engine = std::exchange(_carAudio, nullptr)) engine->Stop();
}

void UI_BattlePanel::NextLevel() {
  StopRoutine(kDoorWatcher);
  StopScroll();
  for (const char* blood : {"死亡血迹1", "死亡血迹2", "死亡血迹3"}) ObjectPool::Instance()->CollectObject(blood);
}

void UI_BattlePanel::PlayerDie() {
  Medium().ChangeDiffculty(false);
  Time::SetScale(0);
  Medium().levelWin = false;
  Manager_UI::Instance()->PushPanel(UIPanelType::UIDiePanel);
  view->GlideAfterDeath();
}

void UI_BattlePanel::OnPause() {
  Panel::OnPause();
  currentPlayer->StopFire();
  oldTimescale = Time::Scale();
  Time::SetScale(0);
  tween_levelProgress.Pause();
}

void UI_BattlePanel::OnResume() {
  Panel::OnResume();
  Time::SetScale(oldTimescale == 0 ? 1 : oldTimescale);
  if (currentPlayer->HP > 0) {
    tween_levelProgress.Resume();
  } else if (Medium().giveup) {
    ClearForEndPanel();
  } else {
    Revive();
  }
}

void UI_BattlePanel::Revive() {
  Medium().giveup = true;
  tween_levelProgress.Resume();
  view->JumpToPlay();
  // Last, since it may win the battle.
  currentPlayer->DieButContinue();
}

}  // namespace game
