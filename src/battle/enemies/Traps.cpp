/*
 * Sets a trap's damage each time it is enabled, deals it to a player who enters, and moves the
 * trap for its subclasses.
 */
#include "battle/enemies/Traps.h"

#include "battle/player/Player.h"
#include "core/manager/Manager_Medium.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(Trap);

void Trap::Describe(Fields& fields) { BIND(fields, DamageTP); }

// With TrapDamage 10 and EnemyAtkAdd 2, stage 1 gives 10 and stage 4 gives 10 + 2 * 3 = 16.
void Trap::Enabled() { TrapDamage = Config().TrapDamage + Config().EnemyAtkAdd * (Medium().currentSelectLevel - 1); }

void Trap::ContactEntered(Collider& other) {
  if (other.HasTag("Player")) other.node->GetInParents<Player>()->HPDown(TrapDamage, DamageTP);
}

void Trap::Advance(float speed) { node->Move(kBack * speed * Time::Delta()); }

}  // namespace game
