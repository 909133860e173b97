/*
 * Moves the battle's camera between two fixed poses and drives the low-pass filter on its node.
 * Created finds both, so it has to run before the rest. JumpTo stops the camera's tweens before it
 * sets a pose, while GlideTo starts a move and a turn side by side. GrayScreen answers the hurt
 * event and changes only colour and sound, so it can run during a glide.
 */
#include "battle/flow/BattleCamera.h"

#include "battle/player/Player.h"
#include "core/manager/Manager_Medium.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"

namespace game {
namespace {

constexpr std::string_view kSnowyScene = "BattleScene5";

/// The pose at the gate, and the pose of play.
const Vec3 kStartPos{1.5f, 16.8f, -45.43f};
const Vec3 kStartAngle{57.576f, -10, 0};
const Vec3 kEndPos{0.953f, 16.36f, -45.43f};
const Vec3 kEndAngle{52.531f, 0, 0};

// Under half a degree to either side of kEndAngle, with the pitch all but unchanged.
const Vec3 kShakeLeft{52.53f, -0.436f, -0.346f};
const Vec3 kShakeRight{52.532f, 0.436f, 0.346f};
constexpr float kShakeStepSeconds = 0.04f;

constexpr float kGlideSeconds = 1;
constexpr float kWinTurnSeconds = 2;
constexpr float kWinMoveSeconds = 4;

constexpr float kClearHertz = 22000;
constexpr float kMuffledHertz = 2500;

}  // namespace

REGISTER_COMPONENT(BattleCamera);

void BattleCamera::Created() {
  limitCamera = Camera::Main();
  _audioFliter = limitCamera->node->Get<LowPassFilter>();
  Listen(eEventTypeEnum::ShowPlayerHurtEffect, &BattleCamera::GrayScreen);
}

void BattleCamera::Reset() {
  JumpTo(kStartPos, kStartAngle);
  _audioFliter->SetEnabled(false);
  limitCamera->grayscale = 0;
  // Only this scene's camera is asked for a particle system, so the cameras of other scenes need
  // none.
  if (Scenes::Current().MainName() == kSnowyScene) limitCamera->node->GetInChildren<ParticleSystem>()->Play();
}

Tween BattleCamera::GlideToPlay() { return GlideTo(kEndPos, kEndAngle, kGlideSeconds, kGlideSeconds, false); }

void BattleCamera::JumpToPlay() { JumpTo(kEndPos, kEndAngle); }

void BattleCamera::GlideAfterWin() { GlideTo(kStartPos, kStartAngle, kWinMoveSeconds, kWinTurnSeconds, false); }

void BattleCamera::GlideAfterDeath() { GlideTo(kStartPos, kStartAngle, kGlideSeconds, kGlideSeconds, true); }

void BattleCamera::JumpTo(Vec3 position, Vec3 angles) {
  // A glide still running would pull the camera away again after the jump.
  tween::Kill(limitCamera->node);
  limitCamera->node->SetLocalPosition(position);
  limitCamera->node->SetLocalEuler(angles);
}

// Answers the move alone; the turn runs beside it and may end sooner, as after a win, where it
// takes 2 seconds of the move's 4.
Tween BattleCamera::GlideTo(Vec3 position, Vec3 angles, float moveSeconds, float turnSeconds, bool realTime) {
  tween::LocalRotate(limitCamera, angles, turnSeconds).Linear().RealTime(realTime);
  return tween::LocalMove(limitCamera, position, moveSeconds).Linear().RealTime(realTime);
}

Tween BattleCamera::Shake() {
  const Ref<Node> camera = Camera::Main()->node;
  // Each jolt starts from the exact pose of play, so jolts that follow closely cannot add up to a
  // drift.
  camera->SetPosition(kEndPos);
  camera->SetLocalEuler(kEndAngle);
  const Sequence shake(camera);
  // The last step brings the camera back to kEndAngle, 3 * 0.04 = 0.12 seconds after the start.
  for (const Vec3& angles : {kShakeLeft, kShakeRight, kEndAngle}) {
    shake.Append(tween::LocalRotate(camera, angles, kShakeStepSeconds).Linear());
  }
  return shake;
}

Vec3 BattleCamera::RoadAt(Vec2 viewport) const {
  // The viewport's 0 to 1 becomes -1 to 1 in clip space, and the inverse matrix turns that into a
  // point far along the line of sight.
  const Vec4 seen = glm::inverse(limitCamera->WorldToClip()) * Vec4(viewport * 2.0f - 1.0f, 1, 1);
  const Vec3 eye = limitCamera->node->Position();
  const Vec3 sight = Vec3(seen) / seen.w - eye;
  // Follows the sight line to height 0. With the eye at 16 and a sight.y of -32 the quotient is
  // -0.5, so the place lies half of `sight` ahead. The line must not be level, or this divides by
  // 0.
  const Vec3 place = eye - sight * (eye.y / sight.y);
  return {place.x, 0, place.z};
}

void BattleCamera::GrayScreen() {
  _grayScreenSeq.Kill();
  // A killed sequence leaves its values where they stood, so both go back to clear before the new
  // one starts.
  limitCamera->grayscale = 0;
  _audioFliter->cutoff = kClearHertz;
  _audioFliter->SetEnabled(true);

  // It is over just before the soldier can be hurt again.
  const float invincibleTime = Player::Instance()->InvincibleTime;
  // With 3 invincible seconds a third is 1: the picture is grey at 0.7, the sound muffled at 1,
  // both hold until 2.3, and the filter goes off at 2.8.
  const float third = invincibleTime / 3;
  _grayScreenSeq = Sequence(this)
                       .Append(tween::Field(limitCamera, &Camera::grayscale, 1, 0.7f * third))
                       .Join(tween::Field(_audioFliter, &LowPassFilter::cutoff, kMuffledHertz, third))
                       .AppendCall([invincibleTime] { Sound().PlayGrayScreenSound(invincibleTime); })
                       .AppendInterval(1.3f * third)
                       .Append(tween::Field(limitCamera, &Camera::grayscale, 0, 0.3f * third))
                       .Join(tween::Field(_audioFliter, &LowPassFilter::cutoff, kClearHertz, 0.5f * third))
                       .AppendCall([this] { _audioFliter->SetEnabled(false); })
                       .RealTime();
}

}  // namespace game
