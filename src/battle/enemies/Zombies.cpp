/*
 * Defines four zombies, each by a constant EnemyKind that its constructor passes to Enemy_Base.
 * Where a zombie has its own InitProp, that runs the base's first and then adds its part: a walker
 * picks a model, a runner may become an exploder, and a shield walker renews its shield.
 */
#include "battle/enemies/Zombies.h"

#include "battle/enemies/EnemyKind.h"
#include "battle/enemies/Obstacles.h"
#include "core/manager/Formulas.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(Enemy_Walker);
REGISTER_COMPONENT(Enemy_Runner);
REGISTER_COMPONENT(Enemy_Giant);
REGISTER_COMPONENT(Enemy_ShieldWalker);

namespace {

using enum eState;
using enum eTrigger;

// These lists must stand above the kinds that use them, since objects of one file are initialised
// in the order of their definition.
const EnemyKind::Clips::Names kSwipes{"Attack_01", "Attack_02"};
const EnemyKind::Clips::Names kShambles{"Walk_01", "Walk_02", "Walk_03", "Walk_04", "Walk_05"};
const EnemyKind::Clips::Names kMarch{"weaponWalkdp"};

const EnemyKind kWalker{
    .type = eZombieType::Walker,
    .countsAs = eZombieType::Walker,
    .canBeSpecial = true,
    .clips = {.atkName = kSwipes, .walkName = kShambles, .runName = kShambles, .idleName = {"Idle_1"}},
    .transitions = Hunting(true),
};

const EnemyKind kRunner{
    .type = eZombieType::Runner,
    .countsAs = eZombieType::Runner,
    .canBeSpecial = true,
    .clips = {.atkName = kSwipes, .walkName = {"Run"}, .runName = {"Run"}, .idleName = {"Idle_1"}},
    .transitions = Hunting(false),
};

const EnemyKind kGiant{
    .type = eZombieType::Giant,
    .countsAs = eZombieType::Giant,
    .canBeSpecial = true,
    .clips = {.atkName = {"Attack_01"}, .walkName = {"Walk"}, .runName = {"Walk"}, .idleName = {"Walk"}},
    .transitions = Hunting(false),
};

// It has the plain walker's type and count, so these alone cannot tell the two apart. One clip
// serves every role.
const EnemyKind kShieldWalker{
    .type = eZombieType::Walker,
    .countsAs = eZombieType::Walker,
    .canBeSpecial = true,
    .clips = {.atkName = kMarch, .walkName = kMarch, .runName = kMarch, .idleName = kMarch},
    .transitions = {{Move, Default, Move}},
};

constexpr int kExploderOdds = 10;
constexpr int kShieldHpFactor = 2;

}  // namespace

Enemy_Walker::Enemy_Walker() : Enemy_Base(&kWalker) {}

void Enemy_Walker::Describe(Fields& fields) {
  Enemy_Base::Describe(fields);
  BIND(fields, looks);
}

void Enemy_Walker::InitProp(const ZombieData* data, const SpecialZB* skill) {
  Enemy_Base::InitProp(data, skill);
  Render->model = Decoration().Pick(looks);
}

Enemy_Runner::Enemy_Runner() : Enemy_Base(&kRunner) {}

void Enemy_Runner::InitProp(const ZombieData* data, const SpecialZB* skill) {
  Enemy_Base::InitProp(data, skill);
  // A zombie that comes with a special skill is left as it is; of the rest, about one in ten
  // becomes an exploder.
  if (skill || !Chance().OneIn(kExploderOdds)) return;
  WhenDie.Add(this, &Enemy_Runner::Explode);
  SetSpecialZombie("Red");
}

Enemy_Giant::Enemy_Giant() : Enemy_Base(&kGiant) {}

Enemy_ShieldWalker::Enemy_ShieldWalker() : Enemy_Base(&kShieldWalker) {}

void Enemy_ShieldWalker::Describe(Fields& fields) {
  Enemy_Base::Describe(fields);
  BIND(fields, Shield);
}

void Enemy_ShieldWalker::InitProp(const ZombieData* data, const SpecialZB* skill) {
  Enemy_Base::InitProp(data, skill);
  // InitHp also brings back a shield that broke in an earlier life. For a MaxHp of 40 the shield
  // gets 2 * 40 = 80.
  Shield->InitHp(formulas::SaturatingMultiply(kShieldHpFactor, MaxHp));
}

}  // namespace game
