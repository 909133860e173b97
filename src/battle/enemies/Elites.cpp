/*
 * Describes six elites as tables and adds the attacks that a table cannot express. Each
 * constructor hands the address of its table to Enemy_Elite_Base, which keeps the pointer, so the
 * tables must stay alive as long as the enemies do. Enemy_Base::BuildMachine turns the transitions
 * into states, and a PlayAtk event in a clip reaches the PlayAtk overrides, which place traps and
 * effects.
 */
#include "battle/enemies/Elites.h"

#include "battle/Pooled.h"
#include "battle/enemies/EnemyKind.h"
#include "battle/enemies/states/Moves.h"
#include "core/manager/Manager_Medium.h"

namespace game {

REGISTER_COMPONENT(Enemy_Elite);
REGISTER_COMPONENT(Enemy_Scorpion);
REGISTER_COMPONENT(Enemy_SixFeet);
REGISTER_COMPONENT(Enemy_BigHand);
REGISTER_COMPONENT(Enemy_BigSpider);
REGISTER_COMPONENT(Enemy_Pillar);

namespace {

using enum eState;
using enum eTrigger;

constexpr eZombieType kElite = eZombieType::Elite;

/// Attacks from the top line for that long, and backs up to it again.
std::vector<EnemyKind::Transition> HoldingTheLine(float attackSeconds) {
  // With kOgre's 2 seconds: it moves to z -17, attacks for 2 seconds, backs up to -17 and attacks
  // again, round and round.
  return {{Move, MoveToZ, Attack, kTopZ},
          {Attack, Internal, BacktoTop, attackSeconds},
          {BacktoTop, MoveToZ, Attack, kTopZ}};
}

const EnemyKind kOgre{
    .type = kElite,
    .countsAs = kElite,
    .clips = {.atkName = {"Attack_01"}, .walkName = {"Walk"}, .runName = {"Walk"}, .idleName = {"Walk"}},
    .transitions = HoldingTheLine(2),
};

// Names no attack clip, because GetAniName picks one by the side of the road.
const EnemyKind kScorpion{
    .type = kElite,
    .countsAs = kElite,
    .clips = {.walkName = {"Run"}, .runName = {"Run"}, .idleName = {"Idle"}},
    .transitions = HoldingTheLine(0.93f),
};

// No row starts from RushAtk, so BuildMachine gives it no trigger. BacktoTop is built although no
// row leads to it, since the source of a row is added too.
const EnemyKind kSixFeet{
    .type = kElite,
    .countsAs = kElite,
    .clips = {.atkName = {"Attack_02"}, .walkName = {"Walk"}, .runName = {"Walk"}, .idleName = {"Idle"}},
    .transitions = {{Move, MoveToZ, StayTop, kTopZ},
                    {StayTop, Internal, RushAtk, 1.8f},
                    {BacktoTop, MoveToZ, StayTop, kTopZ}},
};

const EnemyKind kBigHand{
    .type = kElite,
    .countsAs = kElite,
    .canBeSpecial = true,
    .clips = {.atkName = {"Attack"}, .walkName = {"Walk"}, .runName = {"Walk"}, .idleName = {"Idle"}},
    .transitions = {{Move, MoveToZ, RushAtk, kTopZ}, {BacktoTop, Internal, RushAtk, 2.0f}},
};

// One round is 0.7 seconds of SpawnSmallSpider, StayTop until z -25, then BacktoTop until z -17.
const EnemyKind kBigSpider{
    .type = kElite,
    .countsAs = kElite,
    .unstoppable = true,
    .clips = {.walkName = {"Walk"}, .runName = {"Walk"}, .idleName = {"Idle"}, .spawnName = {"Spawn"}},
    .transitions = {{Move, MoveToZ, SpawnSmallSpider, kTopZ},
                    {SpawnSmallSpider, Internal, StayTop, 0.7f},
                    {StayTop, MoveToZ, BacktoTop, -25.0f},
                    {BacktoTop, MoveToZ, SpawnSmallSpider, kTopZ}},
};

// A round takes 0.7 + 0.7 + 2 + 0.3 = 3.7 seconds, plus the time that BacktoTop needs to reach z
// -17.
const EnemyKind kPillar{
    .type = kElite,
    .countsAs = kElite,
    .unstoppable = true,
    .clips =
        {.atkName = {"Attack"}, .walkName = {"Idle"}, .runName = {"Idle"}, .idleName = {"Idle"}, .spawnName = {"Born"}},
    .transitions = {{Move, MoveToZ, Idle, kTopZ},
                    {Idle, Internal, Attack, 0.7f},
                    {Attack, Internal, StayTop, 0.7f},
                    {StayTop, Internal, DeepDown, 2.0f},
                    {DeepDown, Internal, BacktoTop, 0.3f},
                    {BacktoTop, MoveToZ, Idle, kTopZ}},
};

const Vec3 kHammerPoint{0, 0, 2};

/// Where the scorpion's sting strikes, in its own space, and which way the fire goes from there.
struct Fork {
  Vec3 point;
  // Used in world space as it stands, unlike the point, which goes through ToWorld. {-0.3, 0, -2}
  // lies about 8.5 degrees off the z axis.
  Vec3 direction;
};
const Fork kForkFromRight{{-0.2f, 0, 1.3f}, {-0.3f, 0, -2}};
const Fork kForkFromLeft{{-0.1f, 0, 1.3f}, {0.3f, 0, -2}};
constexpr float kLaneMiddle = 0.75f;
constexpr float kStingBlastHeight = 1.4f;
constexpr float kStingBlastSeconds = 1.5f;

constexpr float kBurrowDepth = 3;

}  // namespace

Enemy_Elite::Enemy_Elite() : Enemy_Elite_Base(&kOgre) {}

// Aims from the hammer's point, not from the ogre's own position, so that the line runs through
// the player as he stands at the blow.
void Enemy_Elite::PlayAtk() {
  const Vec3 point = node->ToWorld(kHammerPoint);
  PlaceTrap("WaveTrap", point, LookRotation(PlayerPosition() - point), kTrapSeconds);
}

Enemy_Scorpion::Enemy_Scorpion() : Enemy_Elite_Base(&kScorpion) {}

// Clip and fork both hang on this test and so follow one rule. Exactly 0.75 counts as left.
bool Enemy_Scorpion::IsOnTheRight() const { return node->Position().x > kLaneMiddle; }

std::string Enemy_Scorpion::GetAniName(eAnimationTp aniType) {
  if (aniType != eAnimationTp::Attack) return Enemy_Base::GetAniName(aniType);
  return IsOnTheRight() ? "Attack_02" : "Attack_01";
}

void Enemy_Scorpion::PlayAtk() {
  const Fork& fork = IsOnTheRight() ? kForkFromRight : kForkFromLeft;
  const Vec3 point = node->ToWorld(fork.point);
  PlaceTrap("ForkFire", point, LookRotation(fork.direction), kTrapSeconds);
  PlaceEffect("Explode", point + kUp * kStingBlastHeight, kNoRotation, kStingBlastSeconds);
  Sound().PlayOneShot("ScorpionAtk");
}

Enemy_SixFeet::Enemy_SixFeet() : Enemy_Elite_Base(&kSixFeet) {}

Enemy_BigHand::Enemy_BigHand() : Enemy_Elite_Base(&kBigHand) {}

Enemy_BigSpider::Enemy_BigSpider() : Enemy_Elite_Base(&kBigSpider) {}

Enemy_Pillar::Enemy_Pillar() : Enemy_Elite_Base(&kPillar) {}

void Enemy_Pillar::InitProp(const ZombieData* data, const SpecialZB* skill) {
  Enemy_Base::InitProp(data, skill);
  // A relative move, made at each InitProp: the node must be back at road level beforehand, or it
  // would sink another 3 units.
  node->MoveSelf(kUp * -kBurrowDepth);
}

}  // namespace game
