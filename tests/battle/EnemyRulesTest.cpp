/*
 * Checks the rules of damage, death and reuse that hold across the kinds of enemy, and the
 * formulas behind their hit points and speeds. Apart from the formulas, each test starts on an
 * emptied road with a toughened soldier, brings in the enemies it needs, changes them directly and
 * lets the battle run between the steps. Two ways of removing an enemy are kept apart: a loss of
 * all its hit points, which has the consequences of a kill, and a plain EnemyDie, which clears it
 * away. Enemies' bodies are used again, so several tests wait for a body to come back and then
 * check that nothing of its former life is left.
 */
#include <fmt/core.h>

#include "battle/Pooled.h"
#include "battle/enemies/EnemyFormulas.h"
#include "battle/enemies/FSM_Base.h"
#include "battle/enemies/Obstacles.h"
#include "battle/enemies/Zombies.h"
#include "battle/flow/UI_BattlePanel.h"
#include "battle/player/AutoMove.h"
#include "core/framework/ResourceMananger.h"
#include "core/manager/Manager_Medium.h"
#include "engine/render/ModelRenderer.h"
#include "support/BattleTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(EnemyFormulas, ScaleHitPointsAndSpeeds) {
  // 10 times 1.5 times 2 is 30. A third argument of 1.5 leaves that as it is while 0.5 halves it
  // to 15, and a base of 0.1, which would give 0.3, still yields one hit point.
  const formulas::Toughness first{.difficulty = 1.5f, .stageFactor = 2};
  EXPECT_EQ(formulas::EnemyHp(10, first, {}), 30);
  EXPECT_EQ(formulas::EnemyHp(10, first, {1.5f}), 30);
  EXPECT_EQ(formulas::EnemyHp(10, first, {0.5f}), 15);
  EXPECT_EQ(formulas::EnemyHp(0.1f, first, {}), 1);

  const formulas::Toughness tenth{.stage = 10, .perStage = 0.1f, .difficulty = 1.2f};
  EXPECT_EQ(formulas::EnemyHp(10, tenth, {0.5f}), 22);
  // Barrels and ice walls have no base value of their own to pass in; their hit points follow from
  // the stage's toughness alone.
  EXPECT_EQ(formulas::BarrelHp(tenth), 4);
  EXPECT_EQ(formulas::IceWallHp(tenth), 48);

  EXPECT_FLOAT_EQ(formulas::EnemySpeed(2, 4, std::nullopt), 8);
  // On foot the row's multiple scales the road's speed at once: by way of the vehicle's form this is 9.7999992.
  EXPECT_EQ(formulas::EnemySpeed(2.8f, 3.5f, std::nullopt), 9.8f);
  // With a vehicle's speed as the third argument the row's multiple no longer applies to the whole
  // road speed: 2 and 20 give 24, not 40.
  EXPECT_FLOAT_EQ(formulas::EnemySpeed(2, 20, 5), 24);
}

class DamageNumbers final : public Behaviour {
 public:
  std::vector<std::pair<int, bool>> shown;

  void Created() override { Listen(eEventTypeEnum::ShowHud, &DamageNumbers::OnNumber); }

 private:
  void OnNumber(Vec3, int value, bool isCrit) { shown.emplace_back(value, isCrit); }
};

class EnemyRules : public support::BattleTest {
 protected:
  // An offset from the soldier, as Spawn takes it. Where a call wants a place on the road, the
  // soldier's position is added first.
  static inline const Vec3 kFarAhead{0, 0, 30};

  void SetUp() override {
    EnterEmptyRoad(2);
    Toughen();
  }

  // Takes exactly the hit points that are left, so the enemy dies by damage and whatever hangs on
  // a kill follows.
  static void Slay(const Ref<Enemy_Base>& enemy) { enemy->LoseHp(enemy->NowHp, false, false); }
  static bool IsOnRoad(const std::string& name) { return static_cast<bool>(Scenes::Current().Find(name)); }

  static Ref<Enemy_Base> SpawnSpecialWalker(const SpecialZB& skill) {
    Ref<Enemy_Base> walker = Spawn("Walker", kFarAhead);
    // Initialises the spawned walker a second time, now with the special skill, so the test
    // decides which kind of special zombie it gets.
    walker->InitProp(Tables().TryGetZombieData(1), &skill);
    return walker;
  }
};

TEST_F(EnemyRules, TheHitsOfOneFrameMakeOneNumber) {
  const Ref<DamageNumbers> numbers = Node::Create("Numbers")->Add<DamageNumbers>();
  const Ref<Enemy_Base> giant = Spawn("Giant");
  giant->LoseHp(3, true, false);
  giant->LoseHp(5, false, false);
  Do("wait 0.1");
  // The hits of 3 and 5 have been shown together as 8, critical because one of them was. This one
  // kills, and its number is the full damage and not what the giant had left. The 7 after it hits
  // a dead enemy and must add neither its value nor its critical mark.
  giant->LoseHp(giant->MaxHp, false, false);
  giant->LoseHp(7, true, false);
  Do("wait 0.1");
  EXPECT_THAT(numbers->shown, ElementsAre(Pair(8, true), Pair(giant->MaxHp, false)));
}

TEST_F(EnemyRules, ABlastRidesTheRoadAndHurtsWhatItTouchesOnce) {
  const Ref<Enemy_Base> giant = Spawn("Giant", kFarAhead);
  const int full = giant->NowHp;
  const Ref<Node> blast =
      ResourceMananger::Instance()->GetEffect("rocketExplod")->Clone(giant->node->Position(), kNoRotation);
  blast->Get<AutoMove>()->socketdamage = 7;
  // The blast lies on the giant for many frames of this half second, yet its 7 may be taken off
  // once.
  Do("wait 0.5");
  EXPECT_EQ(giant->NowHp, full - 7);

  UI_BattlePanel& panel = *UI_BattlePanel::Instance;
  ASSERT_TRUE(panel.IsSceneMoving);
  // The distance covered towards smaller z, the way the road moves, while the given time passes.
  const auto travel = [&](float seconds) {
    const float from = blast->Position().z;
    Do(fmt::format("wait {}", seconds));
    return from - blast->Position().z;
  };
  EXPECT_NEAR(travel(1), panel.SceneSpeed, panel.SceneSpeed * 0.05f);
  // The blast moves with the road, so it must stand exactly still when the road is stopped, and
  // likewise when the time scale is zero.
  panel.IsSceneMoving = false;
  EXPECT_EQ(travel(0.5f), 0);
  panel.IsSceneMoving = true;
  Time::SetScale(0);
  EXPECT_EQ(travel(0.5f), 0);
  Time::SetScale(1);
}

TEST_F(EnemyRules, AKillLeavesABoxByWhatItCountsAs) {
  struct Case {
    std::string name;
    /// With a box sure to drop, and with one already on its way.
    bool box, boxAlready;
  };
  // The two kinds with calls of their own get no enemy back from them, so the newest entry in the
  // list of the living is taken.
  const auto spawn = [](const std::string& name) {
    const Vec3 place = Fighter().node->Position() + kFarAhead;
    if (name == "SmallSpider") {
      Waves().IntanceSmallSpider(place);
    } else if (name == "TortoiseShell") {
      Waves().IntanceTortoiseShell(place);
    } else {
      return Spawn(name, kFarAhead);
    }
    return Waves().LiveEnemys.back();
  };
  for (const Case& kind : {Case{"Walker", true, false},
                           {"Runner", true, false},
                           {"Giant", true, false},
                           {"Mouse", true, false},
                           {"Dragonfly", true, false},
                           {"TortoiseShell", true, false},
                           {"SmallSpider", false, false},
                           {"Leopard", false, false},
                           {"Elite", true, true}}) {
    SCOPED_TRACE(kind.name);
    for (const bool already : {false, true}) {
      // Makes the drop certain, so that a missing box is a matter of the rule and not of chance.
      // Both values are set anew for each kill, as the one before may have changed them.
      Medium().RandomRate = 1;
      Waves().IsGetGun = already;
      const size_t before = Medium().currentStageBoxLvList.size();
      Slay(spawn(kind.name));
      // The growth of the list is compared with a bool, which stands for 0 or 1, so a second box
      // from one kill would fail too. The elite is the one kind expected to leave a box when
      // another is already on its way.
      EXPECT_EQ(Medium().currentStageBoxLvList.size() - before, already ? kind.boxAlready : kind.box);
      Do("wait 1");
    }
  }
}

TEST_F(EnemyRules, AHitStopsAnEnemyShortButNotTheBigSpider) {
  const Ref<Enemy_Base> giant = Spawn("Giant");
  const Ref<Enemy_Base> spider = Spawn("BigSpider");
  // The second hit comes 0.2 seconds after the first, while the giant still stands, and has to
  // start the stop anew: it is still standing 0.4 seconds after the first hit and walks again 0.3
  // after the second.
  for (int hit = 0; hit < 2; ++hit) {
    giant->LoseHp(1, false, true);
    spider->LoseHp(1, false, true);
    Do("wait 0.2");
    EXPECT_EQ(giant->NowSpeed, giant->IdleSpeed);
    EXPECT_EQ(spider->NowSpeed, spider->WalkSpeed);
  }
  Do("wait 0.1");
  EXPECT_EQ(giant->NowSpeed, giant->WalkSpeed);
}

TEST_F(EnemyRules, ASpecialZombieLeavesItsTrapExceptUnderTheMissileStrike) {
  const SpecialZB green{.SkillTp = "Green", .PrefabName = "PosionTrap", .isDeathTrap = true};
  // The flag stands for a running air strike; a walker slain during it leaves nothing behind.
  Fighter().IsUsingSkill = true;
  Slay(SpawnSpecialWalker(green));
  EXPECT_FALSE(IsOnRoad("PosionTrap"));

  Fighter().IsUsingSkill = false;
  Slay(SpawnSpecialWalker(green));
  EXPECT_TRUE(IsOnRoad("PosionTrap"));
  // Two green walkers have died by now, but the sound of the trap was played for the second alone.
  EXPECT_THAT(LogNames("sound"), testing::Contains("Trap_Poison").Times(1));

  // Without isDeathTrap the order is reversed: the trap is there while its carrier lives and goes
  // with it.
  const Ref<Enemy_Base> carrier = SpawnSpecialWalker({.SkillTp = "Blue", .PrefabName = "SlowTrap"});
  EXPECT_TRUE(IsOnRoad("SlowTrap"));
  Slay(carrier);
  EXPECT_FALSE(IsOnRoad("SlowTrap"));
}

TEST_F(EnemyRules, OnlyARedRunnerBlowsUpWhateverItsBodyWasBefore) {
  const auto spawnRunner = [&](bool red) {
    // Whether a runner is red is left to chance, so runners are drawn until the colour fits. The
    // pause after each removal lets the body become free again.
    while (true) {
      Ref<Enemy_Base> runner = Spawn("Runner", kFarAhead);
      if (runner->node->Find("ExplodeNode")->IsActive() == red) return runner;
      Waves().EnemyDie(*runner, false, 0);
      Do("wait 0.05");
    }
  };
  const auto blastsItsNeighbour = [&](const Ref<Enemy_Base>& runner) {
    // The giant stands one step beside the runner and is spawned before the runner dies, so its
    // loss of hit points tells whether there was a blast.
    const Ref<Enemy_Base> giant = Spawn("Giant", kFarAhead + kRight);
    Slay(runner);
    return giant->NowHp < giant->MaxHp;
  };

  const Ref<Enemy_Base> escaped = spawnRunner(true);
  Waves().EnemyDie(*escaped, false, 0);
  Do("wait 0.05");
  const Ref<Enemy_Base> plain = spawnRunner(false);
  // The test has a point only if the plain runner got the body of the red one that left without
  // exploding.
  ASSERT_EQ(plain, escaped);
  EXPECT_FALSE(blastsItsNeighbour(plain));
  EXPECT_TRUE(blastsItsNeighbour(spawnRunner(true)));
}

TEST_F(EnemyRules, AnEliteThatLeavesTheRoadAliveStopsCountingOnce) {
  for (const char* tag : {"Collecter", "Door"}) {
    SCOPED_TRACE(tag);
    const Ref<Enemy_Base> elite = Spawn("Elite", kFarAhead);
    // Set by hand, so the count must fall to 0 when the elite touches the barrier and stay there
    // when it is slain afterwards, instead of going to -1.
    Waves().LiveEliteCount = 1;
    const Ref<Node> barrier = Node::Create("Barrier");
    barrier->tag = tag;
    barrier->SetPosition(elite->node->Position());
    barrier->Add<Collider>();
    Do("wait 0.1");
    EXPECT_EQ(Waves().LiveEliteCount, 0);

    Slay(elite);
    EXPECT_EQ(Waves().LiveEliteCount, 0);
    EXPECT_TRUE(Fighter().cashes.empty());
    // Taken away before the next pass, whose elite would otherwise run into this barrier as well.
    barrier->Destroy();
    Do("wait 0.5");
  }
}

TEST_F(EnemyRules, ADeadEnemyDoesNotFinishItsAttack) {
  for (const auto& [name, trap] : {std::pair("Elite", "WaveTrap"), {"Dragonfly", "DragonflyAtk"}}) {
    const Ref<Enemy_Base> enemy = Spawn(name);
    // The kill must fall between the start of the attack and the moment its effect appears, so the
    // state is awaited first.
    ASSERT_TRUE(WaitUntil([&] { return enemy->FSM->mCurrent == eState::Attack; }, 10));
    Slay(enemy);
    Do("wait 2");
    EXPECT_FALSE(IsOnRoad(trap)) << name;
  }
}

TEST_F(EnemyRules, AShieldTakesTheShotsAndIsWholeInTheNextLife) {
  const Ref<Enemy_ShieldWalker> walker = Spawn("Walker_Shield", kFarAhead).As<Enemy_ShieldWalker>();
  const Ref<Enemy_Shield> shield = walker->Shield;
  Do("down 360 900");
  ASSERT_TRUE(WaitUntil([&] { return shield->NowHp < shield->MaxHp; }, 4));
  EXPECT_EQ(walker->NowHp, walker->MaxHp);
  // The shield has hit points of its own and is broken by damage, right after a shot, so its flash
  // has had no time to end.
  Slay(shield);
  EXPECT_FALSE(shield->node->IsActive());
  Do("up");
  Slay(walker);
  Do("wait 3.1");

  // Only if the same body comes back do the checks below say anything about restoring a broken
  // shield.
  ASSERT_EQ(Spawn("Walker_Shield"), walker);
  EXPECT_EQ(shield->NowHp, 2 * walker->MaxHp);
  EXPECT_TRUE(shield->node->Get<Collider>()->IsLive());
  const Ref<ModelRenderer> look = shield->node->GetInChildren<ModelRenderer>();
  EXPECT_TRUE(look->IsLive());
  EXPECT_FALSE(look->material) << "it broke in the middle of a flash";
}

TEST_F(EnemyRules, ABarrelExplodesOnceAndReachesEveryEnemyInRange) {
  const Vec3 place = Fighter().node->Position() + kFarAhead;
  const Ref<Node> object = ResourceMananger::Instance()->GetBuff("Explode1")->Clone(place, kNoRotation);
  const Ref<Enemy_Base> barrel = object->Get<Enemy_Base>();
  // So low that the barrel's hit points come out as 0, though it has not exploded. Being dead must
  // therefore not be judged by the hit points alone. The value goes back to 1 before the other
  // enemies are spawned.
  Waves().Diffculty = 0.1f;
  barrel->InitProp(nullptr, nullptr);
  ASSERT_EQ(barrel->NowHp, 0);
  EXPECT_FALSE(barrel->IsDead()) << "or a flame would pass it over";
  Waves().Diffculty = 1;
  const Ref<Enemy_Base> frail = Spawn("Walker", kFarAhead);
  frail->NowHp = 1;
  // 7 and 7.2 to the side lie just within and just beyond the reach of the blast.
  const Ref<Enemy_Base> near = Spawn("Elite", kFarAhead + Vec3(7, 0, 0));
  const Ref<Enemy_Base> far = Spawn("Giant", kFarAhead + Vec3(7.2f, 0, 0));

  // Three pellets strike in the same frame. The near elite may lose the damage of one explosion,
  // and the sound may be played once.
  for (int pellet = 0; pellet < 3; ++pellet) barrel->LoseHp(100, false, true);

  EXPECT_LE(frail->NowHp, 0);
  EXPECT_EQ(near->MaxHp - near->NowHp, 2 * Medium().currentSelectLevel);
  EXPECT_EQ(far->NowHp, far->MaxHp);
  EXPECT_THAT(LogNames("sound"), testing::Contains("BigBoom").Times(1));
}

TEST_F(EnemyRules, ABrokenIceWallDoesNotCutTheNextOneShort) {
  const auto raise = [] { return PlaceTrap("IceWall", {0, 0, 0}, kNoRotation, 8)->Get<Enemy_Base>(); };
  Slay(raise());
  // The first wall was broken at once. Had its countdown of 8 gone on, it would run out two
  // seconds into the life of the second wall, within the three waited below.
  Do("wait 6");
  const Ref<Enemy_Base> second = raise();
  Do("wait 3");
  EXPECT_TRUE(second->node->Get<Collider>()->IsLive());
}

TEST_F(EnemyRules, ALeapLandsWhereItWasAimedAndCanBeDodged) {
  for (const char* name : {"SixFeet", "BigHand", "Leopard"}) {
    SCOPED_TRACE(name);
    Fighter().node->Move({-2 - Fighter().node->Position().x, 0, 0});
    const Ref<Enemy_Base> leaper = Spawn(name);
    ASSERT_TRUE(WaitUntil([&] { return leaper->FSM->mCurrent == eState::RushAtk; }, 10));
    // Taken as the leap begins. The soldier then steps 5 to the side, from x -2 to 3, so a leap
    // that followed him would miss this point.
    const Vec3 aim = leaper->TargetPos;
    Fighter().node->Move({5, 0, 0});

    float miss = 100;
    WaitUntil(
        [&] {
          // The nearest approach over the whole leap is kept, since the enemy may have moved on by
          // the poll that sees the state change.
          miss = std::min(miss, glm::distance(leaper->node->Position(), aim));
          return leaper->FSM->mCurrent != eState::RushAtk;
        },
        2);
    EXPECT_LT(miss, 0.5f);
    EXPECT_EQ(leaper->node->Position().y, 0);
    EXPECT_EQ(Fighter().HP, Fighter().maxHp);
    Waves().EnemyDie(*leaper, false, 0);
  }
}

TEST_F(EnemyRules, ALeapThatIsCutShortEndsOnTheGround) {
  const Ref<Enemy_Base> leopard = Spawn("Leopard");
  ASSERT_TRUE(WaitUntil([&] { return leopard->FSM->mCurrent == eState::RushAtk; }, 10));
  Do("wait 0.3");
  ASSERT_GT(leopard->node->Position().y, 1);
  leopard->LoseHp(leopard->NowHp, false, false);
  // Read right after the kill with no wait, so the death itself has to put the body down from the
  // height it had reached.
  EXPECT_EQ(leopard->node->Position().y, 0);

  // The next life has only the rest of that leap's countdown.
  Do("wait 3.1");
  ASSERT_EQ(Spawn("Leopard"), leopard);
  ASSERT_TRUE(WaitUntil([&] { return leopard->FSM->mCurrent == eState::RushAtk; }, 10));
  Fighter().node->Move({5, 0, 0});
  // Cut short by the former life, the countdown ends early, and this leap too must finish at
  // ground level.
  ASSERT_TRUE(WaitUntil([&] { return leopard->FSM->mCurrent == eState::Move; }, 1));
  EXPECT_EQ(leopard->node->Position().y, 0);
}

TEST_F(EnemyRules, AnEliteHurtsByTouchOnceInItsLife) {
  const auto hurtsWithin = [&](double seconds) {
    // Gives the soldier his full hit points back, so that each call looks for a new loss and not
    // the one already found.
    Toughen();
    return WaitUntil([] { return Fighter().HP < Fighter().maxHp; }, seconds);
  };
  // SixFeet comes twice: having hurt by touch in one life must not keep it from doing so in the
  // next.
  for (const char* name : {"SixFeet", "BigHand", "SixFeet"}) {
    SCOPED_TRACE(name);
    const Ref<Enemy_Base> leaper = Spawn(name);
    EXPECT_TRUE(hurtsWithin(10));
    EXPECT_EQ(Fighter().maxHp - Fighter().HP, leaper->Damage);
    EXPECT_FALSE(hurtsWithin(15));
    EXPECT_EQ(leaper->NowHp, leaper->MaxHp);
    Waves().EnemyDie(*leaper, false, 0);
  }
}

TEST_F(EnemyRules, AnInterruptedCountdownGoesOnAtTheNextVisit) {
  const Ref<FSM_Base> fsm = Spawn("Dragonfly")->FSM;
  fsm->ChangeActiveState(eState::Idle);
  Do("wait 0.7");
  fsm->ChangeActiveState(eState::Move);
  Do("wait 0.5");
  fsm->ChangeActiveState(eState::Idle);
  // This request must leave the dragonfly in Idle with its countdown untouched.
  fsm->ChangeActiveState(eState::RushAtk);
  // 0.7 seconds of Idle were used before the interruption. With 0.25 more it is still idle at
  // 0.95, and at 1.05 it patrols; the half second spent in Move does not count, and the countdown
  // does not start over.
  Do("wait 0.25");
  EXPECT_EQ(fsm->mCurrent, eState::Idle);
  Do("wait 0.1");
  EXPECT_EQ(fsm->mCurrent, eState::Patrol);
}

}  // namespace
}  // namespace game
