// The finger in a battle: holding fires, dragging moves, lifting slows time. Also the air strike and the box counter.
#include "battle/flow/BattleCamera.h"
#include "battle/flow/UI_BattlePanel.h"
#include "battle/flow/WaveManager.h"
#include "battle/flow/WeaponButtons.h"
#include "battle/player/Player.h"
#include "core/framework/ObjectPool.h"
#include "core/framework/ResourceMananger.h"
#include "core/manager/Manager_Medium.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"

namespace game {
namespace {

/// The degrees that the fighter turns by from one edge of the screen to the other.
constexpr float kLean = 15;
/// How far outside its bounds a step may leave the fighter, as a part of the screen: none, for at the bounds the
/// soldier's shoulders are already close to the edge.
constexpr float kOvershoot = 0;

constexpr float kSlowTimeScale = 0.2f;
constexpr float kCoverAlpha = 0.3f;
constexpr float kSlowInSeconds = 0.5f;
constexpr float kSlowOutSeconds = 0.3f;
constexpr float kIdleSeconds = 3;
constexpr float kFirstBattleIdleSeconds = 5.7f;

constexpr const char* kAirStrike = "Skill_GuidedMissile";
constexpr float kAirStrikeSeconds = 2;

/// Outside the bounds, only a step back towards them is taken.
bool MayStep(float at, float step, float low, float high) {
  if (at <= low) return step > 0;
  if (at >= high) return step < 0;
  return true;
}

}  // namespace

void UI_BattlePanel::HidePanel(bool state) { node->Get<Image>()->takesPointer = state; }

void UI_BattlePanel::MoveControl(Vec2 touchPosition) {
  const Vec2 offsetTouch = touchPosition - std::exchange(lastTouchPosition, touchPosition);
  const Vec3 at = limitCamera->WorldToViewport(go_player->Position());
  go_player->SetLocalEuler({0, (at.x - 0.5f) * kLean, 0});

  const Vec2 step = offsetTouch * Time::kPhysicsStep;
  if (MayStep(at.x, step.x, 玩家左方移动限制, 玩家右方移动限制)) currentPlayer->Move({step.x, 0, 0});
  if (MayStep(at.y, step.y, 玩家下方移动限制, 玩家上方移动限制)) currentPlayer->Move({0, 0, step.y});
  if (currentPlayer->canMove) KeepOnScreen();
}

// The bounds alone would lose him to one flick, or to a walk down the edge of the view, which narrows towards the
// camera.
void UI_BattlePanel::KeepOnScreen() {
  const Vec2 at = limitCamera->WorldToViewport(go_player->Position());
  const Vec2 inside = glm::clamp(at, Vec2(玩家左方移动限制, 玩家下方移动限制) - kOvershoot,
                                 Vec2(玩家右方移动限制, 玩家上方移动限制) + kOvershoot);
  if (inside != at) go_player->SetPosition(view->RoadAt(inside));
}

void UI_BattlePanel::OnPointerDown(const PointerEvent&) {
  _noInputCoroutine.Stop();
  currentPlayer->StartFire();
  if (_isCoverShown) EndSlowDown();
}

void UI_BattlePanel::OnPointerUp(const PointerEvent&) {
  // During the opening lines the fire goes on, so that even a tap shows what holding does.
  if (!Record().EnterGame) return;
  currentPlayer->StopFire();
  if (!WaveManager::Instance()->LiveEnemys.empty() && currentPlayer->canMove) SlowDown();
}

Routine UI_BattlePanel::NoInput() {
  co_await Seconds(Record().EnterGame ? kIdleSeconds : kFirstBattleIdleSeconds);
  SlowDown();
}

void UI_BattlePanel::SlowDown() {
  if (!Record().RaiseOn) return;
  EventCenter::Broadcast(eEventTypeEnum::ShowBuff, true);
  FadeHints(1, kSlowInSeconds, true);
  _isCoverShown = true;
  Time::SetScale(kSlowTimeScale);
  Medium().IsSlowDown = true;
  // A shooting level leaves the panel as it was.
  if (isCar) {
    ShowWeaponPanel(false);
  } else if (Medium().SelectLevelData->Kind() != eLevelType::Shot) {
    ShowWeaponPanel(true);
  }
  tween::Kill(CoverImage);
  tween::Fade(CoverImage, kCoverAlpha, kSlowInSeconds).RealTime();
}

void UI_BattlePanel::EndSlowDown() {
  // Time stays slow for a drop box that is flying to the counter.
  if (!Medium().IsGetBoxSlow) Time::SetScale(1);
  LiftCover();
  ShowWeaponPanel(false);
}

void UI_BattlePanel::ClearForEndPanel() {
  _noInputCoroutine.Stop();
  if (_isCoverShown) LiftCover();
  ShowWeaponPanel(false);
  btn_skill1->SetActive(false);
}

void UI_BattlePanel::LiftCover() {
  Medium().IsSlowDown = false;
  tween::Kill(CoverImage);
  tween::Fade(CoverImage, 0, kSlowOutSeconds).RealTime().OnComplete(this, [this] { _isCoverShown = false; });
  FadeHints(0, kSlowOutSeconds, false);
  EventCenter::Broadcast(eEventTypeEnum::ShowBuff, false);
}

void UI_BattlePanel::FadeHints(float alpha, float seconds, bool realTime) {
  for (const Ref<CanvasGroup>& hint : {GuideHint, WeaponHint}) {
    tween::Kill(hint);
    tween::Fade(hint, alpha, seconds).RealTime(realTime);
  }
}

void UI_BattlePanel::ShowWeaponPanel(bool show) {
  go_weaponPanel->node->SetActive(show);
  go_boxGet->SetActive(!show);
}

void UI_BattlePanel::Skill() {
  if (_skillCount <= 0) return;
  SetSkillCount(_skillCount - 1);
  ObjectPool::Instance()->CreateObject(kAirStrike, ResourceMananger::Instance()->GetBuff(kAirStrike), kZero,
                                       kNoRotation, kAirStrikeSeconds);
  currentPlayer->IsUsingSkill = true;
}

void UI_BattlePanel::SetSkillCount(int count) {
  _skillCount = count;
  go_skillPanel->SetActive(count > 0);
  text_skillNum1->SetText(std::to_string(count));
}

void UI_BattlePanel::AddBoxNum() {
  text_BoxNum->SetText(std::to_string(++boxNum));
  img_Have->SetActive(true);
  Medium().ResetBoxRate();
  if (!isCar) currentPlayer->ps_getbox->Play();
}

}  // namespace game
