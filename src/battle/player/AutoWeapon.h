#pragma once

#include "core/framework/Behaviour.h"

namespace game {

/// Paces a loop that repeats at an interval. What a frame overshoots comes off the next wait, so that a gun's rate of
/// fire does not depend on the frame rate.
class Cadence {
 public:
  Wait Next(float interval);

 private:
  double _due = Time::Now();
};

/// How long a muzzle's flare and light last.
inline constexpr float kFlashSeconds = 0.1f;

/// Shows a muzzle's flare at that scale and lets it shrink away.
void FlashSlash(const Ref<Node>& slash, float scale);

/// A weapon that fires again and again while its trigger is held: a gun in the hand, or a vehicle's cannon.
class AutoWeapon : public Behaviour {
 public:
  /// First waits out what is left of the last shot's interval, so that tapping is no faster than holding.
  virtual void StartFire();
  virtual void StopFire();

  void Created() override;
  /// Losing the player's attention lets go of the trigger.
  void AppPaused(bool paused) override;

 protected:
  /// Called once each interval.
  virtual void PullTrigger() = 0;
  bool IsFiring() const { return _autoFire.IsRunning(); }

  /// Seconds between shots.
  float fireRate = 0;
  /// The real time at which the trigger was last pulled.
  double current = 0;

 private:
  Routine AutoFire();

  RoutineHandle _autoFire;
};

}  // namespace game
