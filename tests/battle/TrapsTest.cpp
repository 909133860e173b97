/*
 * Checks the traps that hurt or slow the player, and the box that drops for him. Traps are placed
 * relative to the soldier and come from the object pool, so several tests use one twice to show
 * that nothing of its first use remains. Damage is read as the gap between full and present hit
 * points, which is why the soldier is toughened before a test and again after each counted launch.
 * The slow-down tests watch one shared coefficient, which is 1 when nothing slows him.
 */
#include "battle/enemies/Traps.h"

#include "battle/Pooled.h"
#include "battle/enemies/DropBox.h"
#include "core/framework/ObjectPool.h"
#include "core/framework/ResourceMananger.h"
#include "core/manager/Manager_Medium.h"
#include "driver/BattleBot.h"
#include "engine/physics/Collider.h"
#include "support/BattleTest.h"

namespace game {
namespace {

constexpr int kStage = 11;

class TrapsTest : public support::BattleTest {
 protected:
  void SetUp() override {
    EnterEmptyRoad(kStage);
    Toughen();
    home = Fighter().node->Position();
  }

  static Ref<Node> Place(const std::string& name, Vec3 offset, float heading = 0) {
    return PlaceTrap(name, Fighter().node->Position() + offset, FromEuler({0, heading, 0}), 8);
  }
  static int Lost() { return Fighter().maxHp - Fighter().HP; }

  Vec3 home{0};
};

struct TrapCase {
  std::string name;
  /// Which way its spawner turns it.
  float heading = 0;
  /// Of four: what follows the player catches even a good one now and then.
  int hitsAllowed = 0;
};

// GoogleTest finds this by its name and the type's namespace, and the suite below takes its test
// names from it. Names must therefore be unique and free of spaces and punctuation.
void PrintTo(const TrapCase& row, std::ostream* out) { *out << row.name; }

class EveryTrapTest : public TrapsTest, public testing::WithParamInterface<TrapCase> {
 protected:
  Ref<Node> Launch(float x) {
    // Traps are placed relative to the soldier, so he has to be back home first, or the place
    // where he ended the last dodge would shift the next trap.
    Fighter().node->SetPosition(home);
    return Place(GetParam().name, {x, 0, 20}, GetParam().heading);
  }
};

TEST_P(EveryTrapTest, HurtsWhoeverStandsInItsWay) {
  const Ref<Node> trap = Launch(0);
  // The soldier keeps in line with some part of it.
  WaitUntil(
      [&] {
        // Looked up afresh at each check, because some traps have no collider at first: the pods
        // of BigPosionTrap get theirs only on landing.
        const Ref<Collider> part = trap->GetInChildren<Collider>();
        if (part) Fighter().node->SetPosition({part->node->Position().x, 0, home.z});
        return Lost() > 0;
      },
      8);
  // At stage 11 ten steps of EnemyAtkAdd are added to the base damage. The wait ends at the first
  // loss, so this is the worth of a single hit.
  EXPECT_EQ(Lost(), Config().TrapDamage + (kStage - 1) * Config().EnemyAtkAdd);
}

TEST_P(EveryTrapTest, IsDodgedByAPlayerWhoMoves) {
  int hits = 0;
  for (const float x : {-3.0f, 0.0f, 1.0f, 4.0f}) {
    Launch(x);
    driver::PlayBattle(GetDriver(), 8.1, {.lapses = 0});
    // Counts launches that hurt him, not single hits, so four is the most there can be. Toughening
    // follows the count, or an old wound would be counted again at the next x.
    hits += Lost() > 0;
    Toughen();
  }
  EXPECT_LE(hits, GetParam().hitsAllowed);
}

INSTANTIATE_TEST_SUITE_P(, EveryTrapTest,
                         testing::Values(TrapCase{"PosionTrap"}, TrapCase{"BigPosionTrap"}, TrapCase{"IceWall"},
                                         TrapCase{"Electric"}, TrapCase{"BigElectric"}, TrapCase{"ElectricTri"},
                                         TrapCase{"FireBall"}, TrapCase{"FireBallX"}, TrapCase{"Missile", 0, 1},
                                         TrapCase{"DragonflyAtk"}, TrapCase{"WaveTrap", 180}, TrapCase{"ForkFire", 180},
                                         TrapCase{"OneFireBall", 180}),
                         testing::PrintToStringParamName());

TEST_F(TrapsTest, APoolHurtsOnEnteringAndNotWhileThePlayerStays) {
  const Ref<Node> pool = Place("PosionTrap", kZero);
  WaitUntil(
      [&] {
        pool->SetPosition(home);
        // Never true, so the wait lasts its full 3 s and serves to hold the pool under the soldier
        // at each check.
        return false;
      },
      3);
  EXPECT_EQ(Lost(), pool->Get<Trap>()->TrapDamage);
}

// The soldier starts inside both zones. Moving the first away makes him leave it, and collecting
// it afterwards must not count as leaving a second time, or the slow-down would end while he still
// stands in the other. Collecting a zone around him does count as leaving it, at once and without
// a wait.
TEST_F(TrapsTest, TheSlowDownLastsFromTheFirstZoneEnteredToTheLastLeft) {
  const float slow = Tables().TryGetBuffData(BuffType::DownSpeed)->Coe;
  const Ref<Node> first = Place("SlowTrap", {-1, 0, 0});
  const Ref<Node> second = Place("SlowTrap", {1, 0, 0});
  Do("wait 0.1");
  EXPECT_EQ(Medium().buff_downspeedCoe, slow);

  first->Move({0, 0, 20});
  Do("wait 0.1");
  ObjectPool::Instance()->CollectObject(first);
  EXPECT_EQ(Medium().buff_downspeedCoe, slow);

  ObjectPool::Instance()->CollectObject(second);
  EXPECT_EQ(Medium().buff_downspeedCoe, 1);
  EXPECT_EQ(Fighter().SlowTrapCount, 0);
  EXPECT_EQ(Lost(), 0);
}

TEST_F(TrapsTest, TheSlowDownEndsHoweverItsCarrierGoes) {
  const SpecialZB frost{.SkillTp = "Blue", .PrefabName = "SlowTrap", .isDeathTrap = false};
  // The carrier walks off, is killed, is cleared away with the battle, or goes with the scene.
  // Leaving for the main scene has to come last, as the others need a battle to spawn their
  // carrier in.
  const std::vector<std::function<void(Enemy_Base&)>> ends{
      [](Enemy_Base&) {},
      [](Enemy_Base& carrier) { carrier.LoseHp(carrier.NowHp, false, false); },
      [](Enemy_Base&) { Waves().BattleStop(); },
      [](Enemy_Base&) { Medium().LoadMainScene(); },
  };
  for (const auto& end : ends) {
    // It walks straight past, near enough for the frost and too far for a bite.
    const Ref<Enemy_Base> carrier = Spawn("Walker_Shield", {2.6, 0, 6});
    carrier->InitProp(Tables().TryGetZombieData(16), &frost);
    ASSERT_TRUE(WaitUntil([] { return Medium().buff_downspeedCoe < 1; }, 2));
    end(*carrier);
    Do("wait 2.5");
    EXPECT_EQ(Medium().buff_downspeedCoe, 1);
  }
}

TEST_F(TrapsTest, PodsLandAsThreePoolsOrThreeSpiders) {
  // Pools come both before and after spiders, so a reused trap must follow the new setting and not
  // the last one. Nothing has landed at 0.75 s, and all three have by 0.85 s.
  for (const bool hatch : {false, true, false}) {
    const Ref<Node> pods = Place("BigPosionTrap", {3, 0, 30});
    pods->Get<BigPosionTrap>()->spawnSpider = hatch;
    Do("wait 0.75");
    EXPECT_THAT(pods->GetAllInChildren<Collider>(), testing::IsEmpty());
    Do("wait 0.1");
    EXPECT_EQ(Waves().LiveEnemys.size(), hatch ? 3 : 0);
    EXPECT_EQ(pods->GetAllInChildren<Collider>().size(), hatch ? 0 : 3);
    for (const Ref<Collider>& pool : pods->GetAllInChildren<Collider>())
      EXPECT_LE(std::abs(pool->node->Position().x), 8);
    ObjectPool::Instance()->CollectObject(pods);
    // Clears the spiders, or the next round, which expects no enemies, would still count them.
    Waves().BattleStop();
  }
}

TEST_F(TrapsTest, AMissileFliesStraightAndThenTurnsNoFasterThanItCan) {
  const Ref<Node> missile = Place("Missile", {30, 0, 25})->GetInChildren<Missile>()->node;
  const float launch = missile->Euler().y;
  Do("wait 0.45");
  EXPECT_NEAR(missile->Euler().y, launch, 0.1);
  Do("wait 0.15");
  EXPECT_NEAR(missile->Euler().y, launch + 6, 1.1);
}

// The first leg is 5 units and the later ones 10, from side to side, so they get about twice the
// time.
TEST_F(TrapsTest, AFireBallGoesLeftFirstAndTurnsAtBothSides) {
  const Ref<Node> ball = Place("FireBall", {0, 0, 45});
  EXPECT_TRUE(WaitUntil([&] { return ball->Position().x <= -5; }, 0.45));
  EXPECT_TRUE(WaitUntil([&] { return ball->Position().x >= 5; }, 0.85));
  EXPECT_TRUE(WaitUntil([&] { return ball->Position().x <= -5; }, 0.85));
}

TEST_F(TrapsTest, AReusedVolleyStartsFromItsNewPlaceAndHeading) {
  const Ref<Node> first = Place("WaveTrap", {0, 0, 40}, 90);
  Do("wait 1");
  ObjectPool::Instance()->CollectObject(first);
  const Ref<Node> second = Place("WaveTrap", {0, 0, 30}, 180);
  ASSERT_EQ(second, first);
  Do("wait 1");
  // It covers 16 units in the second towards the soldier, from 30 to 14. With its old starting
  // place it would be at 24, and with its old heading off to the side.
  EXPECT_LT(glm::distance(second->Find("Middle")->Position(), home + Vec3(0, 1.4, 30 - 16)), 0.3);
}

using DropBoxTest = TrapsTest;

// At a scale of 0.2 the 0.85 s until the box is gone are only 0.17 s of game time, and at 0 none
// at all, so the same checks pass at all three scales only if the box runs on real time.
TEST_F(DropBoxTest, CountsAtOnceAndArrivesOnRealTimeEvenInAPause) {
  for (const float timeScale : {1.0f, 0.2f, 0.0f}) {
    Time::SetScale(timeScale);
    const size_t before = Medium().currentStageBoxLvList.size();
    const Ref<Node> box = ObjectPool::Instance()->CreateObject("DropBox", ResourceMananger::Instance()->GetDropBox(),
                                                               Vec3(0, 0, -25), kNoRotation);
    Waves().IsGetGun = true;
    box->Get<DropBox>()->ShowBox(false);
    // The box is on the list as soon as it is shown, before it has moved, so a battle that ends
    // meanwhile does not lose it.
    ASSERT_EQ(Medium().currentStageBoxLvList.size(), before + 1);

    Do("wait 0.55");
    EXPECT_EQ(box->Position(), Vec3(0, 0, -25));
    EXPECT_EQ(box->LocalScale(), Vec3(0.8f));
    EXPECT_TRUE(Medium().IsGetBoxSlow);
    Do("wait 0.3");
    EXPECT_FALSE(box->IsActive());
    EXPECT_FALSE(Medium().IsGetBoxSlow);
    EXPECT_FALSE(Waves().IsGetGun) << "the battle panel has counted it";
  }
  EXPECT_THAT(Medium().currentStageBoxLvList, testing::Each(testing::AnyOf(1, 2, 3)));
}

}  // namespace
}  // namespace game
