/*
 * Keeps the targets that touch a flame's collider and deals damage to them when its owner calls
 * Damage. The self-lighting kind adds two stages: the first target starts the particles, and ticks
 * count after a short delay. A tick that leaves nobody puts it out, ready to be lit again.
 */
#include "battle/player/FireArea.h"

#include <algorithm>

#include "core/manager/Manager_Medium.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(FireArea);
REGISTER_COMPONENT(ShoulderFireAuto);

namespace {

constexpr float kArmingSeconds = 0.2f;
constexpr float kBurningVolume = 0.5f;

}  // namespace

void FireArea::ContactEntered(Collider& other) {
  Prune();
  if (const Ref<Target> target = Target::Of(other)) enemys.emplace_back(target);
}

void FireArea::ContactLeft(Collider& other) {
  const auto entry = std::ranges::find(enemys, Target::Of(other), &Mark::Get);
  if (entry != enemys.end()) enemys.erase(entry);
}

void FireArea::Damage(float damage, bool willCrit) {
  Prune();
  // The loop runs over a copy, so a hit that makes a target leave the list cannot upset it.
  for (const Mark& mark : std::vector(enemys)) {
    if (const Ref<Target> target = mark.Get()) target->TakeHit(damage, willCrit);
  }
  // Drops those whom this tick has killed, so that IsEmpty is right straight afterwards.
  Prune();
}

void FireArea::Prune() {
  std::erase_if(enemys, [](const Mark& mark) {
    const Ref<Target> target = mark.Get();
    return !target || target->IsDead() || !target->node->IsActiveInScene();
  });
}

void ShoulderFireAuto::Describe(Fields& fields) { BIND(fields, fireps); }

void ShoulderFireAuto::ContactEntered(Collider& other) {
  FireArea::ContactEntered(other);
  // While it burns, later arrivals join the list without restarting the flame or its 0.2 s delay.
  if (hasFire || !Target::Of(other)) return;
  hasFire = true;
  fireps->Play();
  After(Seconds(kArmingSeconds), [this] { canDamage = true; });
}

void ShoulderFireAuto::Damage(float damage, bool willCrit) {
  if (!canDamage) return;
  Sound().PlayOneShot("FireBurning", kBurningVolume);
  FireArea::Damage(damage, willCrit);
  if (IsEmpty()) PutOut();
}

void ShoulderFireAuto::ShutOff() {
  PutOut();
  SetEnabled(false);
}

void ShoulderFireAuto::PutOut() {
  StopAllRoutines();
  fireps->Stop();
  hasFire = false;
  canDamage = false;
}

}  // namespace game
