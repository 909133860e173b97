/*
 * Runs the firing loop of a weapon, which pulls the trigger and then lets Cadence set the wait.
 */
#include "battle/player/AutoWeapon.h"

#include <algorithm>

#include "engine/tween/Tween.h"

namespace game {

Wait Cadence::Next(float interval) {
  // With an interval of 0.1, a shot due at 10.1 but fired at 10.13 is followed by a wait of 0.07.
  // After a longer delay the due time moves up to now, so missed shots are not fired in a burst.
  _due = std::max(_due + interval, Time::Now());
  return Seconds(_due - Time::Now());
}

void FlashSlash(const Ref<Node>& slash, float scale) {
  // Ends a shrink still running from the last shot, which would fight the new scale.
  tween::Kill(slash);
  slash->SetActive(true);
  slash->SetLocalScale(scale);
  tween::Scale(slash, 0.0f, kFlashSeconds).Linear();
}

void AutoWeapon::Created() { current = Time::RealNow(); }

void AutoWeapon::StartFire() { _autoFire = RestartRoutine("AutoFire", AutoFire()); }

void AutoWeapon::StopFire() { _autoFire.Stop(); }

void AutoWeapon::AppPaused(bool paused) {
  if (paused) StopFire();
}

Routine AutoWeapon::AutoFire() {
  const double elapsed = Time::RealNow() - current;
  if (elapsed < fireRate) co_await Seconds(fireRate - elapsed);
  for (Cadence cadence;;) {
    PullTrigger();
    current = Time::RealNow();
    co_await cadence.Next(fireRate);
  }
}

}  // namespace game
