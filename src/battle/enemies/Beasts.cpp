/*
 * Defines six enemies, mostly as data. Each has a constant table of clips and state transitions,
 * and its constructor hands the table's address to Enemy_Base, so the tables have to outlive the
 * enemies. The overrides add sounds, traps and a shell around what the base class does. The two
 * shooters attack when their animation raises its event, which InitFSM ties to PlayAtk.
 */
#include "battle/enemies/Beasts.h"

#include "battle/Pooled.h"
#include "battle/enemies/EnemyKind.h"
#include "battle/flow/UI_BattlePanel.h"
#include "battle/flow/WaveManager.h"
#include "core/framework/SmallBehaviours.h"
#include "core/manager/Manager_Medium.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(Enemy_Mouse);
REGISTER_COMPONENT(Enemy_SmallSpider);
REGISTER_COMPONENT(Enemy_Loepard);
REGISTER_COMPONENT(Enemy_Dragonfly);
REGISTER_COMPONENT(Enemy_Tortoise);
REGISTER_COMPONENT(Enemy_TortoiseShell);

namespace {

using enum eState;
using enum eTrigger;

const EnemyKind kMouse{
    .type = eZombieType::Mouse,
    .countsAs = eZombieType::Mouse,
    .clips = {.atkName = {"Run"}, .walkName = {"Run"}, .runName = {"Run"}, .idleName = {"Run"}},
    .transitions = Hunting(false),
};

const EnemyKind kSmallSpider{
    .type = eZombieType::SmallSpider,
    .countsAs = eZombieType::SmallSpider,
    .canBeSpecial = true,
    .clips = {.atkName = {"Attack"}, .walkName = {"Walk"}, .runName = {"Walk"}, .idleName = {"Idle"}},
    .transitions = Hunting(true),
};

// The attack is a rush out of Chase that leads back to Move.
const EnemyKind kLeopard{
    .type = eZombieType::Leopard,
    .countsAs = eZombieType::Leopard,
    .clips = {.atkName = {"Attack_01"}, .walkName = {"Run"}, .runName = {"Run"}, .idleName = {"Run"}},
    .transitions = {{Chase, CanAtk, RushAtk}, {RushAtk, Internal, Move, 0.73f}},
};

// Move is left once. From then on it goes round from Patrol to Attack to Idle and back to Patrol.
const EnemyKind kDragonfly{
    .type = eZombieType::Giant,
    .countsAs = eZombieType::Dragonfly,
    .clips = {.atkName = {"Attack_01"}, .walkName = {"Walk"}, .runName = {"Walk"}, .idleName = {"Idle"}},
    .transitions = {{Move, MoveToZ, Patrol, kPatrolZ},
                    {Patrol, MoveToZ, Attack},
                    {Attack, Internal, Idle, 0.8f},
                    {Idle, Internal, Patrol, 1.0f}},
};

// Unlike the dragonfly, it returns from Attack straight to Patrol, with no Idle between.
const EnemyKind kTortoise{
    .type = eZombieType::Giant,
    .countsAs = eZombieType::Tortoise,
    .clips = {.atkName = {"Attack"}, .walkName = {"Walk"}, .runName = {"Walk"}, .idleName = {"Walk"}},
    .transitions = {{Move, MoveToZ, Patrol, kPatrolZ}, {Patrol, MoveToZ, Attack}, {Attack, Internal, Patrol, 0.8f}},
};

// Its one transition leads from Idle to Idle, so it never enters another state, and it names no
// clips.
const EnemyKind kTortoiseShell{
    .type = eZombieType::Giant,
    .countsAs = std::nullopt,
    .transitions = {{Idle, Default, Idle}},
};

constexpr int kSquealOdds = 2;

void MaybeSqueal() {
  // Sounds about every second time.
  if (Chance().OneIn(kSquealOdds)) Sound().PlayOneShot("MouseDie");
}

}  // namespace

Enemy_Mouse::Enemy_Mouse() : Enemy_Base(&kMouse) {}

void Enemy_Mouse::AfterDeath() { MaybeSqueal(); }

Enemy_SmallSpider::Enemy_SmallSpider() : Enemy_Base(&kSmallSpider) {}

Enemy_Loepard::Enemy_Loepard() : Enemy_Base(&kLeopard) {}

std::string Enemy_Loepard::GetAniName(eAnimationTp aniType) {
  // Asking for the attack clip's name can make a sound, so this is no plain lookup.
  if (aniType == eAnimationTp::Attack) MaybeSqueal();
  return Enemy_Base::GetAniName(aniType);
}

void Enemy_Shooter::InitFSM(bool isNew) {
  Enemy_Base::InitFSM(isNew);
  // Bound only for a new body. A reused one still has its handler, and adding another in each life
  // would fire several shots per event. An AnimationEvent must exist on the node or under it.
  if (isNew) node->GetInChildren<AnimationEvent>()->AtkEvent.Add(this, [this] { ClipEvent("PlayAtk"); });
}

Enemy_Dragonfly::Enemy_Dragonfly() : Enemy_Shooter(&kDragonfly) {}

void Enemy_Dragonfly::InitProp(const ZombieData* data, const SpecialZB* skill) {
  Enemy_Base::InitProp(data, skill);
  // The loop starts with each life and is stopped in Disabled.
  _flySource = Sound().PlayLoop("DragonFly");
}

void Enemy_Dragonfly::Disabled() {
  Enemy_Base::Disabled();
  // Clearing the field as it is read means that a second call, or one before any loop has started,
  // does nothing.
  if (const Ref<AudioSource> buzz = std::exchange(_flySource, nullptr)) buzz->Stop();
}

void Enemy_Dragonfly::PlayAtk() {
  Sound().PlayOneShot("DragonflyAtk");
  PlaceTrap("DragonflyAtk", node->ToWorld(kForward), kNoRotation, kTrapSeconds);
}

Enemy_Tortoise::Enemy_Tortoise() : Enemy_Shooter(&kTortoise) {}

void Enemy_Tortoise::Describe(Fields& fields) {
  Enemy_Base::Describe(fields);
  BIND(fields, firPos);
}

void Enemy_Tortoise::PlayAtk() {
  // The key of its own keeps these fireballs apart from others pooled under the template's name.
  PlaceTrap("OneFireBall", firPos->Position(), firPos->Rotation(), kTrapSeconds, "TortoiseFire");
}

void Enemy_Tortoise::Die() {
  // The shell is placed before the base class handles the death, while the node still stands where
  // the tortoise fell.
  if (UI_BattlePanel::Instance->IsSceneMoving) WaveManager::Instance()->IntanceTortoiseShell(node->Position());
  Enemy_Base::Die();
}

Enemy_TortoiseShell::Enemy_TortoiseShell() : Enemy_Base(&kTortoiseShell) { DieEffName = "ShellDie"; }

}  // namespace game
