#pragma once

#include "core/framework/Behaviour.h"
#include "engine/tween/Tween.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// The reward box that an enemy sometimes leaves. It spins for a moment where it fell and then flies to the counter in
/// the corner, all on real time, so that neither slow motion nor a pause holds it up.
class DropBox final : public Behaviour {
 public:
  /// Starts the show where the box stands. The reward is the player's from now on, whether or not the box arrives.
  void ShowBox(bool isElite);

  void Describe(Fields& fields) override;
  void Update() override;

 private:
  static void GetBoxInfo();
  void Arrive();

  Ref<Node> Box;
  /// The halo and the ring.
  Ref<ParticleSystem> par, quan;
  bool NeedRotate = false;
  Tween scale, move;
  /// The real time of this box's latest spin frame. It outlasts a trip to the pool, so the first frame of the next show
  /// makes up for the time away.
  double _timeAtLastFrame = 0;
};

}  // namespace game
