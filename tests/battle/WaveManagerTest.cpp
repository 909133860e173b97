/*
 * Runs the wave schedule of a stage in simulated time and checks what reaches the road, and when.
 * PatchWaves fixes the numbers a schedule is made from, Begin starts it and sets the clock's zero,
 * and Watch samples the road frame by frame, filling `waves` until a DoorWatch hears the call for
 * the door. That order matters, since Watch reads the `door` and `start` that Begin sets. Other
 * tests do without a schedule: they spawn enemies on an empty road, count random draws with
 * Census, or set off blasts among enemies of known health.
 */
#include <algorithm>
#include <map>
#include <set>

#include "core/framework/ObjectPool.h"
#include "core/manager/Manager_Medium.h"
#include "driver/Driver.h"
#include "engine/render/Lights.h"
#include "support/BattleTest.h"

namespace game {
namespace {

using support::Json;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr double kFewFrames = 0.06;

class DoorWatch final : public Behaviour {
 public:
  std::vector<float> calls;

  void Created() override { Listen(eEventTypeEnum::CreateDoor, &DoorWatch::Note); }

 private:
  void Note(float z) { calls.push_back(z); }
};

class WaveManagerTest : public support::BattleTest {
 protected:
  struct Wave {
    double time;
    int size;
    float farZ;
  };

  /// Gives every kind of stage the same waves: 2 walkers and half the wave's number, 3 s apart, but for `changes`.
  /// There are twelve, and one more every six stages.
  void PatchWaves(const std::string& changes = "{}") {
    Json rows = Json::array();
    for (const char* name : {"Shot", "Normal", "Drive", "Elite", "Runner", "Tank", "Mouse"}) {
      Json& row = rows.emplace_back(Json::parse(R"({"BornZombie": [{"Name": "Walker", "Rate": 1}], "MidInternal": 5,
          "ZombieCount_Min": 2, "ZombieCount_Max": 2, "ZombieRise": 0.5, "WaveInternal_Min": 3, "WaveInternal_Max": 3})"));
      row.update(Json::parse(changes));
      // The kind's number is the array's size with the new row already in it, so the seven names
      // get 1 to 7. Written after `changes`, it can't be altered by them.
      row.update(Json{{"LevelType", rows.size()}, {"LevelDescribe", name}});
    }
    PatchAsset("ScriptsObj/LevelInfoNew.json", Json{{"LevelType", rows}}.dump());
    PatchAsset("ScriptsObj/Configuration.json", R"({"WaveCount": 12, "WaveAddInternal": 6})");
  }

  /// Starts the stage's schedule afresh, so that times count from now. Answers its length.
  int Begin(int stage, const std::string& save = "{}") {
    EnterEmptyRoad(stage, save);
    Toughen();
    // A fresh listener for each stage: Watch stops once `door` holds a call, so an old one could
    // end it at once.
    door = Node::Create("DoorWatch")->Add<DoorWatch>();
    start = Time::Now();
    return Waves().BattleStart();
  }

  /// Notes each wave and takes it off the road, until the door is called for. Elites stay.
  void Watch(double seconds, const std::function<void()>& eachFrame = nullptr) {
    WaitUntil(
        [&] {
          if (eachFrame) eachFrame();
          Wave wave{Time::Now() - start, 0, 0};
          // The loop walks a copy, because EnemyDie takes enemies out of LiveEnemys. An elite is
          // passed over, so it neither counts towards a wave nor leaves the road.
          for (const Ref<Enemy_Base>& enemy : std::vector(Waves().LiveEnemys)) {
            if (enemy.As<Enemy_Elite_Base>()) continue;
            ++wave.size;
            wave.farZ = std::max(wave.farZ, enemy->node->Position().z);
            Waves().EnemyDie(*enemy, false, 0.01f);
          }
          // Enemies seen in the same frame make one entry. As they are already off the road, the
          // next frame can't count them again.
          if (wave.size > 0) waves.push_back(wave);
          return !door->calls.empty();
        },
        seconds);
  }

  /// What `create` puts on the road in that many calls, by name.
  static std::map<std::string, int> Census(int calls, const std::function<void()>& create) {
    std::map<std::string, int> census;
    for (int call = 0; call < calls; ++call) {
      create();
      for (const Ref<Node>& top : Scenes::Current().TopNodes()) {
        if (!top->IsActive() || !(top->Get<Enemy_Base>() || top->name.starts_with("Buff_"))) continue;
        ++census[top->name];
        ObjectPool::Instance()->CollectObject(top);
      }
      // Collecting the nodes goes round EnemyDie, so the list is emptied by hand, or it would go
      // on naming enemies that lie in the pool.
      Waves().LiveEnemys.clear();
    }
    return census;
  }

  static Ref<Enemy_Base> SpawnWithHp(const std::string& name, Vec3 offset, int hp) {
    Ref<Enemy_Base> enemy = Spawn(name, offset);
    enemy->MaxHp = enemy->NowHp = hp;
    return enemy;
  }

  Ref<DoorWatch> door;
  double start = 0;
  std::vector<Wave> waves;
};

TEST_F(WaveManagerTest, WavesGrowOnScheduleAndTheDoorFollowsTheLast) {
  PatchWaves();
  const int levelTime = Begin(13);
  // Twelve waves and 13 / 6 = 2 more. The first comes at 2 s and 13 gaps of 3 s follow, which puts
  // the last at 41 s.
  ASSERT_EQ(Waves().WaveCount, 14);
  EXPECT_EQ(levelTime, 2 + 13 * 3) << "no pause for an elite that does not come";
  EXPECT_EQ(Waves().GoldReward, 3);
  EXPECT_EQ(Waves().DieMoney, 230 / 28);

  Watch(60);
  ASSERT_THAT(waves, SizeIs(14));
  for (int i = 0; i < 14; ++i) {
    EXPECT_NEAR(waves[i].time, 2 + 3 * i, kFewFrames) << i;
    // Half the wave's number is cut to a whole: wave 1 has 2 + 0 walkers, wave 2 has 2 + 1 and
    // wave 14 has 2 + 7.
    EXPECT_EQ(waves[i].size, 2 + (i + 1) / 2) << i;
  }
  EXPECT_THAT(door->calls, ElementsAre(testing::FloatEq(waves.back().farZ)));
}

TEST_F(WaveManagerTest, AnEliteBringsTheBloodMoonAndHoldsTheDoorWhileItLives) {
  PatchWaves();
  const int levelTime = Begin(6);
  const Color fog = Atmosphere::Main()->fogColor;
  EXPECT_EQ(levelTime, 2 + 12 * 3 + 5);

  // Waves come at 2, 5 and 8 s, and the elite 5 s after the third. The two watches end just before
  // and just after those 13 s.
  Watch(12.9);
  EXPECT_THAT(waves, SizeIs(3));
  EXPECT_THAT(Waves().LiveEnemys, IsEmpty());
  Watch(0.2);
  ASSERT_THAT(Waves().LiveEnemys, SizeIs(1));
  const Ref<Enemy_Base> elite = Waves().LiveEnemys.front();
  EXPECT_EQ(elite->node->name, "Enemy_Elite");
  EXPECT_EQ(elite->node->Position().x, 0);

  // Into the second continuation, whose waves are no bigger than the last one of the schedule.
  Watch(levelTime - 13.1 + 7 + 4.5);
  EXPECT_THAT(door->calls, IsEmpty());
  // The watch ran to 11.5 s past the schedule's end at 43 s. The living elite held back the door,
  // and three more waves came meanwhile, the first at 43 + 1 + 3 = 47 s.
  ASSERT_THAT(waves, SizeIs(13 + 3));
  EXPECT_NEAR(waves[13].time, levelTime + 1 + 3, kFewFrames);
  EXPECT_EQ(waves.back().size, waves[12].size);
  EXPECT_EQ(Atmosphere::Main()->fogColor, Color(1, 0.35f, 0.15f, 1));
  EXPECT_EQ(Atmosphere::Main()->fogStart, Config().BloodFogStartDis);

  elite->LoseHp(elite->NowHp, false, false);
  Watch(3);
  EXPECT_THAT(door->calls, SizeIs(1));
  Do({"until UIBattleEndPanel 30", "wait 1.1"});
  EXPECT_EQ(Atmosphere::Main()->fogColor, fog);
  EXPECT_EQ(Atmosphere::Main()->fogStart, Config().FogStartDis);
}

TEST_F(WaveManagerTest, AnEliteOnRecordAsKilledDoesNotComeAgain) {
  PatchWaves();
  // Stages 5 to 9 share the lowest bit of the record, so a 1 marks this stage's elite as killed.
  // Its pause of 5 s goes too, which leaves 38 s.
  EXPECT_EQ(Begin(6, R"({"EliteRecord": [1]})"), 2 + 12 * 3);
  Watch(40);
  EXPECT_THAT(door->calls, SizeIs(1));
  EXPECT_FALSE(Waves().IsMad);
}

TEST_F(WaveManagerTest, StoppingClearsTheRoadWithoutRewardsAndCallsNoDoor) {
  PatchWaves();
  Begin(1);
  Do("wait 2.5");
  // A copy, since BattleStop empties the list. It lets the enemies be asked afterwards whether
  // their nodes went inactive.
  const std::vector<Ref<Enemy_Base>> enemies = Waves().LiveEnemys;
  ASSERT_THAT(enemies, SizeIs(2));

  Waves().BattleStop();
  Watch(45);
  EXPECT_THAT(waves, IsEmpty());
  EXPECT_THAT(door->calls, IsEmpty());
  EXPECT_EQ(Medium().currentLevelKillNum, 0);
  for (const Ref<Enemy_Base>& enemy : enemies) EXPECT_FALSE(enemy->node->IsActive());
}

TEST_F(WaveManagerTest, FirstAidComesAtItsShareOfTheStage) {
  PatchWaves();
  // Stages 1 and 2 last 35 s, and 8 lasts 38 s.
  const std::map<int, std::vector<double>> cases{{1, {}}, {2, {35 / 2.0 - 7}}, {8, {38 / 3.0 - 3.5, 38 - 7}}};
  for (const auto& [stage, expected] : cases) {
    EnterBattle(stage);
    Toughen();
    start = Time::Now() - 1.2;
    std::vector<double> times;
    WaitUntil(
        [&] {
          const Ref<Node> kit = Scenes::Current().Find("Buff_Heal");
          // A kit at x 0 is the scheduled one; the test of drops below leaves nodes out by the
          // same sign. Collecting it at once keeps the next frame from noting it again.
          if (kit && kit->Position().x == 0) times.push_back(Time::Now() - start);
          ObjectPool::Instance()->CollectObject(kit);
          return false;
        },
        36);
    EXPECT_THAT(times, testing::Pointwise(testing::DoubleNear(kFewFrames), expected)) << "stage " << stage;
  }
}

TEST_F(WaveManagerTest, DropsComeOnlyWithTheFifthAndEleventhWavesAndNeverForAVehicle) {
  PatchWaves();
  const std::map<int, std::set<long>> cases{{7, {2 + 4 * 3}}, {13, {2 + 4 * 3, 2 + 10 * 3}}, {9, {}}};
  for (const auto& [stage, expected] : cases) {
    Begin(stage);
    std::set<long> times;
    // Most chances of a drop come to nothing, so the schedule runs many times over, up to just before its door.
    for (int run = 0; run < 10; ++run) {
      Watch(36, [&] {
        for (const Ref<Node>& top : Scenes::Current().TopNodes()) {
          const bool isDrop = top->name.starts_with("Buff_") || top->name.starts_with("Explode");
          if (!isDrop || !top->IsActive() || top->Position().x == 0) continue;
          times.insert(std::lround(Time::Now() - start));
          ObjectPool::Instance()->CollectObject(top);
        }
      });
      // `start` moves along with the schedule, so the drops of each run fall on the same seconds.
      // One drop in ten runs is enough to put its second in the set.
      Waves().BattleStop();
      start = Time::Now();
      Waves().BattleStart();
    }
    EXPECT_EQ(times, expected) << "stage " << stage;
  }
}

TEST_F(WaveManagerTest, TheFirstBattleLeavesTimeForItsOpeningLines) {
  PatchWaves();
  Launch();
  Do({"until UIBattlePanel 2", "wait 1.5", "down 360 900", "wait 4.4"});
  EXPECT_THAT(Waves().LiveEnemys, IsEmpty());
  Do("wait 0.2");
  EXPECT_THAT(Waves().LiveEnemys, SizeIs(2));
}

TEST_F(WaveManagerTest, OnlyUnlockedKindsAreDrawnAndTheFirstHasOneChanceMore) {
  PatchWaves(R"({"ZombieCount_Min": 10, "ZombieCount_Max": 10, "ZombieRise": 0, "BornZombie": [
      {"Name": "Walker", "Rate": 5}, {"Name": "Runner", "Rate": 5}, {"Name": "Giant", "Rate": 50}]})");
  EnterEmptyRoad(2);
  auto census = Census(200, [] { Waves().CreateEnemy(); });
  EXPECT_THAT(census, SizeIs(2));
  // Out of ten chances Walker has 5 + 1 and Runner the other four. 200 calls of 10 enemies make
  // 2000 draws, and 2000 * 6 / 10 = 1200. The margin is a little over three standard deviations.
  EXPECT_NEAR(census["Enemy_Walker"], 1200, 70);
  EXPECT_EQ(census["Enemy_Walker"] + census["Enemy_Runner"], 2000);
}

TEST_F(WaveManagerTest, RatsComeAsAPackAndAVehicleMeetsGiantsForTortoises) {
  EnterEmptyRoad(3);
  EXPECT_EQ(Spawn("Tortoise")->node->name, "Enemy_Giant");
  // Takes the giant off the road, so that the list below holds just the rats, with their leader in
  // front.
  Waves().BattleStop();

  Spawn("Mouse");
  ASSERT_THAT(Waves().LiveEnemys, SizeIs(Config().MouseCount));
  const float line = Waves().node->Position().z;
  for (const Ref<Enemy_Base>& rat : Waves().LiveEnemys) {
    const Vec3 at = rat->node->Position();
    const bool leads = rat == Waves().LiveEnemys.front();
    EXPECT_TRUE(leads ? at.z >= line && at.z <= line + 2 * 6 : at.z >= line - 3 && at.z <= line) << at.z;
    EXPECT_TRUE(at.x >= Config().ZBPosX_Min && at.x <= Config().ZBPosX_Max) << at.x;
  }
  EXPECT_THROW(Waves().IntanceEnemy("Unicorn"), std::invalid_argument);
}

TEST_F(WaveManagerTest, ADropIsAPickUpOneTimeInFiveAndABarrelNearlyAsOften) {
  EnterEmptyRoad(1);
  int pickUps = 0;
  int barrels = 0;
  const auto census = Census(2000, [] { Waves().CreateBuffOrExplode(); });
  for (const auto& [name, count] : census) (name.starts_with("Buff_") ? pickUps : barrels) += count;
  EXPECT_THAT(census, SizeIs(6 + 2));
  // One call in five gives 2000 / 5 = 400 pick-ups, and a fifth of the other 1600 gives 320
  // barrels. The margin of 45 is about two and a half standard deviations.
  EXPECT_NEAR(pickUps, 400, 45);
  EXPECT_NEAR(barrels, 320, 45);
}

TEST_F(WaveManagerTest, ABlastHurtsEachEnemyInRangeOnceAndAnEliteByATenth) {
  EnterEmptyRoad(1);
  const Ref<Enemy_Base> centre = SpawnWithHp("Giant", {0, 0, 20}, 1);
  SpawnWithHp("Giant", {1, 0, 20}, 1);
  // Explode takes its range as a squared distance, so 25 reaches 5 units: 4.9 away is 24.01 and
  // inside, 5.1 away is 26.01 and outside.
  const Ref<Enemy_Base> atTheEdge = SpawnWithHp("Giant", {0, 0, 24.9}, 100);
  const Ref<Enemy_Base> beyond = SpawnWithHp("Giant", {0, 0, 25.1}, 100);
  const Ref<Enemy_Base> elite = SpawnWithHp("Elite", {-1, 0, 20}, 100);
  SpawnWithHp("Tortoise", {2, 0, 20}, 1);
  Log();

  Waves().Explode(centre, 25, "BigExplode", 25, true, 0.15f);
  EXPECT_EQ(atTheEdge->NowHp, 75);
  EXPECT_EQ(beyond->NowHp, 100);
  // A tenth of 25 is cut to 2, not 2.5.
  EXPECT_EQ(elite->NowHp, 98);
  // The tortoise was spawned last and dies of the blast, so its shell ends the list. The same
  // blast hurts the shell too, but once.
  const Ref<Enemy_Base> shell = Waves().LiveEnemys.back();
  EXPECT_EQ(shell->node->name, "Enemy_TortoiseShell");
  EXPECT_EQ(shell->NowHp, shell->MaxHp - 25);

  EXPECT_THAT(LogNames("sound"), testing::Not(testing::Contains("Game_Explosion_Car")));
  Do("wait 0.2");
  EXPECT_THAT(LogNames("sound"), testing::Contains("Game_Explosion_Car").Times(1));
}

TEST_F(WaveManagerTest, ABlastThatSetsOffAnotherStillReachesEveryEnemyOnce) {
  EnterEmptyRoad(1);
  // The second blast kills enemies that stand before and after its source in the list, in and out of the first's range.
  std::vector<Ref<Enemy_Base>> survivors{SpawnWithHp("Giant", {0, 0, 20}, 1000)};
  SpawnWithHp("Giant", {0, 0, 26}, 5);
  SpawnWithHp("Giant", {0, 0, 27}, 5);
  const Ref<Enemy_Base> bomb = SpawnWithHp("Giant", {0, 0, 22}, 1000);
  survivors.push_back(SpawnWithHp("Giant", {1, 0, 20}, 1000));
  SpawnWithHp("Giant", {0, 0, 23}, 5);
  survivors.push_back(SpawnWithHp("Giant", {2, 0, 20}, 1000));

  std::vector<Ref<Enemy_Base>> visited;
  // This range is squared as well: 4 units, which leaves out the giants at 26 and 27. The bomb's
  // 30 reaches about 5.5 units, and so both of them.
  Waves().ForEachInRange(survivors.front()->node->Position(), 16, [&](Enemy_Base& enemy) {
    visited.emplace_back(enemy);
    // The inner blast kills two enemies listed before the bomb and one after it. A plain walk by
    // index would go wrong here: with the bomb at 3, the survivors behind it move from 4 and 6 to
    // 2 and 3, so going on at 4 would miss both.
    if (visited.back() == bomb) Waves().Explode(enemy, 30, "EnemyExplode", 10, false, 0);
  });
  EXPECT_THAT(visited, ElementsAre(survivors[0], bomb, survivors[1], survivors[2]));
  EXPECT_THAT(Waves().LiveEnemys, Each(testing::Truly([](const auto& enemy) { return enemy->NowHp == 990; })));
}

}  // namespace
}  // namespace game
