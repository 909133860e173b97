#pragma once

#include <optional>

#include "battle/enemies/Enemy_Base.h"
#include "battle/enemies/FSM_Base.h"

// The small moves that the states are made of. Each acts on the machine's enemy, and a step lasts one frame.
namespace game {

Vec3 PlayerPosition();
float SqrDistanceToPlayer(FSM_Base& fsm);
/// It has gone by him.
bool IsPastPlayer(FSM_Base& fsm);

/// Steps down the road. At IdleSpeed that is standing still on the ground.
void Drift(FSM_Base& fsm, float speed);
/// Steps toward a point at NowSpeed, and not beyond it.
void StepToward(FSM_Base& fsm, Vec3 point);
void SetHeight(FSM_Base& fsm, float y);

void FacePlayer(FSM_Base& fsm);
void FaceAlong(FSM_Base& fsm, Vec3 direction);
/// Aims the next leap at the ground just before the player.
void TakeAim(FSM_Base& fsm);

void LoopClip(FSM_Base& fsm, eAnimationTp purpose, bool isRandom, float speed = 1);
/// Plays it once and answers its length; nothing if the enemy has no such clip.
std::optional<float> PlayClip(FSM_Base& fsm, eAnimationTp purpose);

/// A puff of dust, turned as the enemy is.
void KickUpDust(FSM_Base& fsm, Vec3 place, const std::string& key = {});
/// The dust of a pillar that breaks through the road.
void BreakGround(FSM_Base& fsm);
/// Throws three pods, which land as poison pools or hatch spiders.
void ThrowPods(FSM_Base& fsm, bool hatch);

/// The pulsing sight that shows where a leap will land.
class AimMarker {
 public:
  /// Takes aim and shows the sight there, for a while. With `vanish` the last of its pulses shrinks it to nothing.
  void Show(FSM_Base& fsm, int pulses, bool vanish);
  /// Turns to the player, aims again and moves the sight.
  void Track(FSM_Base& fsm) const;
  void StopPulsing() const { _aimSeq.Kill(); }

 private:
  Ref<Node> sprite;
  Sequence _aimSeq;
};

}  // namespace game
