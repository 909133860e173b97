/*
 * Supplies the steps, turns, clips and effects that the states share. The functions keep nothing
 * themselves: they act on the machine's node and enemy, and movement is speed times frame time.
 * Aiming writes TargetPos and TargetDir on the enemy, which is how a sight shown in one state
 * steers a leap made in another.
 */
#include "battle/enemies/states/Moves.h"

#include "battle/Pooled.h"
#include "battle/enemies/Traps.h"
#include "battle/player/Player.h"
#include "core/framework/Utils.h"
#include "engine/animation/ClipPlayer.h"

namespace game {
namespace {

constexpr float kDustSeconds = 1;
constexpr float kBrokenGroundY = -0.34f;
/// Long enough for the road to carry the farthest pool out of sight.
constexpr float kPodSeconds = 12;

constexpr float kMarkerSeconds = 2;
constexpr float kPulseScale = 1.2f;
constexpr float kSwellSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.4f;

}  // namespace

// Needs a living player, since the instance is used without a test. Trigger_FindTarget asks
// Player::Existing() first for that reason.
Vec3 PlayerPosition() { return Player::Instance()->node->Position(); }

float SqrDistanceToPlayer(FSM_Base& fsm) { return Utils::SqrDistance(PlayerPosition(), fsm.node->Position()); }

bool IsPastPlayer(FSM_Base& fsm) { return fsm.node->Position().z < PlayerPosition().z; }

void Drift(FSM_Base& fsm, float speed) { fsm.node->Move(kBack * (speed * Time::Delta())); }

void StepToward(FSM_Base& fsm, Vec3 point) {
  fsm.node->SetPosition(MoveTowards(fsm.node->Position(), point, fsm.mEnemy->NowSpeed * Time::Delta()));
}

void SetHeight(FSM_Base& fsm, float y) {
  const Vec3 position = fsm.node->Position();
  fsm.node->SetPosition({position.x, y, position.z});
}

void FacePlayer(FSM_Base& fsm) { fsm.node->LookAt(PlayerPosition()); }

void FaceAlong(FSM_Base& fsm, Vec3 direction) { fsm.node->LookAt(fsm.node->Position() + direction); }

// The point lies one unit up the road from the player, but the direction runs to the player
// himself and is not of unit length. With the player at z -10 and the enemy at z 10, the point is
// at z -9 and the direction is -20 along z.
void TakeAim(FSM_Base& fsm) {
  fsm.mEnemy->TargetPos = PlayerPosition() + kForward;
  fsm.mEnemy->TargetDir = PlayerPosition() - fsm.node->Position();
}

void LoopClip(FSM_Base& fsm, eAnimationTp purpose, bool isRandom, float speed) {
  fsm.ChangeAnim(fsm.mEnemy->GetAniName(purpose), true, isRandom, speed);
}

std::optional<float> PlayClip(FSM_Base& fsm, eAnimationTp purpose) {
  const std::string clip = fsm.mEnemy->GetAniName(purpose);
  // With no clip to play, whatever is running goes on, and the caller has to choose its own
  // timing.
  if (!fsm.mAnim || !fsm.mAnim->Has(clip)) return std::nullopt;
  fsm.ChangeAnim(clip, false, false, 1);
  return fsm.mAnim->Length(clip);
}

void KickUpDust(FSM_Base& fsm, Vec3 place, const std::string& key) {
  PlaceEffect("SixFeetJump", place, fsm.node->Rotation(), kDustSeconds, key);
}

void BreakGround(FSM_Base& fsm) {
  const Vec3 position = fsm.node->Position();
  // The height is fixed because the enemy may already be below the road, where its own height
  // would bury the dust.
  KickUpDust(fsm, {position.x, kBrokenGroundY, position.z}, "PillarEffect");
}

void ThrowPods(FSM_Base& fsm, bool hatch) {
  const std::string key = hatch ? "SpawnEffect" : "PillarAttackEffect";
  const Ref<Node> pods = PlaceTrap("BigPosionTrap", fsm.node->Position(), kNoRotation, kPodSeconds, key);
  pods->Get<BigPosionTrap>()->spawnSpider = hatch;
}

void AimMarker::Show(FSM_Base& fsm, int pulses, bool vanish) {
  // An earlier sequence would go on scaling its sprite against the new one.
  StopPulsing();
  TakeAim(fsm);
  sprite = PlaceEffect("AimSprite", fsm.mEnemy->TargetPos, kNoRotation, kMarkerSeconds);
  // A vanishing sight ends at scale 0, so a sprite that is used again has to be brought back to
  // full size.
  sprite->SetLocalScale(1);
  _aimSeq = Sequence(fsm);
  // A pulse takes 0.2 s to swell and 0.4 s to shrink. Three of them with vanish end at 1.8 s, the
  // first two back at scale 1 and the last at 0.
  for (int pulse = 1; pulse <= pulses; ++pulse) {
    _aimSeq.Append(tween::Scale(sprite, kPulseScale, kSwellSeconds));
    _aimSeq.Append(tween::Scale(sprite, vanish && pulse == pulses ? 0.0f : 1.0f, kShrinkSeconds));
  }
}

void AimMarker::Track(FSM_Base& fsm) const {
  FacePlayer(fsm);
  TakeAim(fsm);
  // There is no sprite before the first Show, yet the aim above is still taken.
  if (sprite) sprite->SetPosition(fsm.mEnemy->TargetPos);
}

}  // namespace game
