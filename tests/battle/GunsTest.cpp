/*
 * Checks the damage, timing and choice of targets of what fights for the player: guns in hand,
 * shoulder guns, drones, the air strike and the vehicles' weapons. Most tests enter an empty road,
 * put enemies at chosen distances, fire through driver commands and compare the hit points lost
 * with the weapon tables or with fixed figures. Sounds in the journal stand for shots, and since
 * they are counted from the last look, a test calls Log just before the stretch it wants counted.
 * Entering the road has to come first, because the soldier and the enemies belong to that battle.
 */
#include "FighterTest.h"
#include "battle/player/Vehicle.h"
#include "battle/player/Volley.h"
#include "core/framework/ObjectPool.h"
#include "core/framework/ResourceMananger.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"

namespace game {
namespace {

using GunsTest = FighterTest;

constexpr int kRifle = 4;
constexpr int kStunGun = 6;
constexpr int kRocketLauncher = 8;
constexpr int kFlamer = 10;

struct GunCase {
  int id;
  const char* sound;
  /// How many times its row's damage reaches the first of two enemies in a file, and the second.
  int front = 1;
  int behind = 0;
};

class EveryGun : public FighterTest, public testing::WithParamInterface<GunCase> {};

// The row's damage is per second and shared among Num bullets, and each bullet's share is rounded
// by itself. With made-up figures, Damage 100, Num 4 and Interval 0.2 give 100 / 4 * 0.2 = 5 a
// bullet, so 30 shots deal 30 * 4 * 5 = 600. The last second of waiting lets bullets still in
// flight land.
TEST_P(EveryGun, DealsWhatItsRowSays) {
  EnterOnFoot(GetParam().id);
  const WeaponData& row = Tables().TryGetWeaponData(GetParam().id);
  const Ref<Enemy_Base> front = Dummy(8);
  const Ref<Enemy_Base> behind = Dummy(15);
  Log();
  Do({"wait 0.1", "down 360 1000", "wait 6", "up", "wait 1"});

  // The damage is worked out from the shots heard, not from the time held, so it can be compared
  // exactly even when the count is one off at either end of the hold.
  const int shots = Heard(GetParam().sound);
  EXPECT_NEAR(shots, 6 / row.Interval, 1.01);
  const int dealt = shots * row.Num * RoundToInt(static_cast<float>(row.Damage) / row.Num * row.Interval);
  EXPECT_EQ(Lost(front), dealt * GetParam().front);
  EXPECT_EQ(Lost(behind), dealt * GetParam().behind);
}

// The id is part of each test's name because names must be unique within the suite, and a sound
// alone would not ensure that.
INSTANTIATE_TEST_SUITE_P(Guns, EveryGun,
                         testing::Values(GunCase{1, "ShouQiang"}, GunCase{2, "PenZi"}, GunCase{3, "Ju", 1, 1},
                                         GunCase{4, "BuQiang"}, GunCase{5, "JiQiang"}, GunCase{6, "StunGun", 1, 1},
                                         GunCase{7, "LaserShot", 1, 1},
                                         // The rocket hurts with its hit, and again with its blast.
                                         GunCase{8, "TankAtk", 2, 0}, GunCase{9, "shoot"},
                                         GunCase{10, "FireBurning", 1, 1}),
                         [](const auto& info) { return info.param.sound + std::to_string(info.param.id); });

// Holding gives one shot at once and another after each interval, hence the 1 added. If the taps
// took 1.5 s with an interval of 0.25 s, held would be 7 and anything from 4 to 7 shots would
// pass: tapping may lose some time to the interval but never beat it.
TEST_F(GunsTest, TappingIsNoFasterThanHolding) {
  EnterOnFoot();
  Log();
  const double start = Time::Now();
  for (int tap = 0; tap < 30; ++tap) Do({"down 360 1000", "wait 0.05", "up"});
  const double held = 1 + (Time::Now() - start) / Tables().TryGetWeaponData(kPistol).Interval;
  EXPECT_THAT(Heard("ShouQiang"), testing::AllOf(testing::Ge(held / 2), testing::Le(held)));
}

TEST_F(GunsTest, LosingFocusLetsGoOfTheTrigger) {
  EnterOnFoot(kRifle);
  // The trigger is pulled directly, with no finger on the screen, so only the pause can let go of
  // it. Log then discards the shots from before, and the whole second after it must be silent.
  Fighter().StartFire();
  Do({"wait 0.5", "pause", "resume", "wait 0.2"});
  Log();
  Do("wait 1");
  EXPECT_EQ(Heard("BuQiang"), 0);
}

TEST_F(GunsTest, ACriticalHitIsMultiplied) {
  EnterOnFoot();
  // This has to follow EnterOnFoot, which sets the chance to -1 so that no hit is critical.
  Medium().buff_critCoe = 1;
  const Ref<Enemy_Base> dummy = Dummy(8);
  Do({"down 360 1000", "up", "wait 0.5"});
  const WeaponData& row = *Fighter().weapon_current;
  // The critical factor is applied before rounding. Rounding first and multiplying afterwards
  // could give a different whole number.
  EXPECT_EQ(Lost(dummy), RoundToInt(static_cast<float>(row.Damage) * row.Interval * Medium().GetCritDamage()));
}

TEST_F(GunsTest, TheSwapRunsOnRealTime) {
  EnterOnFoot();
  const Ref<Node> guns = Fighter().node->Find("Guns");
  // With the scale at 0 game time stands still, so a swap timed by it would never finish. The old
  // gun must still show after 0.3 s of real time and the new one after 0.4 s.
  Time::SetScale(0);
  Fighter().SetWeaponCurrent(Tables().TryGetWeaponData(kRocketLauncher), 1, 0);
  Do("wait 0.3");
  EXPECT_TRUE(guns->Find("Pistol")->IsActive());
  EXPECT_FALSE(guns->Find("Rocket")->IsActive());
  Do("wait 0.1");
  EXPECT_FALSE(guns->Find("Pistol")->IsActive());
  EXPECT_TRUE(guns->Find("Rocket")->IsActive());
}

TEST_F(GunsTest, TheBoltTakesTheFiveNearestToItsFirstHit) {
  EnterOnFoot(kStunGun);
  std::vector<Ref<Enemy_Base>> file;
  // Spawned from far to near, so file[0] is the farthest and the last one, at 10, takes the first
  // hit. The five hurt are that one and those at 14, 18, 22 and 26. Picking targets in the order
  // they were spawned would wrongly include the one at 30.
  for (const float ahead : {30, 26, 22, 18, 14, 10}) file.push_back(Dummy(ahead));
  Do({"down 360 1000", "up", "wait 1"});
  EXPECT_EQ(Lost(file[0]), 0);
  for (std::size_t i = 1; i < file.size(); ++i) EXPECT_GT(Lost(file[i]), 0) << i;
}

TEST_F(GunsTest, AFlameDoesNotFollowAnEnemyIntoItsNextLife) {
  EnterOnFoot(kFlamer);
  const Ref<Enemy_Base> first = Dummy(8);
  Do("wait 0.1");
  first->LoseHp(kDummyHp, false, false);
  ASSERT_TRUE(WaitUntil([&] { return !first->node->IsActive(); }, 5));
  const Ref<Enemy_Base> second = Dummy(35);
  // The pool must hand back the very same enemy, or the test proves nothing. Anything the flame
  // still remembered from when it stood at 8 would then hurt it at 35, where the flame itself does
  // not reach.
  ASSERT_EQ(second, first);
  Do({"down 360 1000", "wait 1"});
  EXPECT_EQ(Lost(second), 0);
}

struct ShoulderCase {
  const char* pickUp;
  /// In a second, with a new gun in hand.
  float damage;
};

class EveryShoulderGun : public FighterTest, public testing::WithParamInterface<ShoulderCase> {};

// No finger is down, so the gun in hand stays quiet and the loss is the shoulder gun's alone.
// Averaging over 14 s evens out where the first and last shots fall: for a figure of 20 the total
// may be 280, give or take about 23. The dummy comes after the pick-up, so nothing is hit before
// the measuring starts.
TEST_P(EveryShoulderGun, IsPickedUpAndKillsByItself) {
  EnterOnFoot();
  const Vec3 soldier = Fighter().node->Position();
  Waves().CreateBuff(GetParam().pickUp, soldier.x, soldier.z + 3);
  ASSERT_TRUE(WaitUntil([] { return Medium().stageAllBuff.size() == 1; }, 1));

  const Ref<Enemy_Base> dummy = Dummy(8);
  Do("wait 14");
  EXPECT_NEAR(Lost(dummy) / 14.0, GetParam().damage, GetParam().damage / 12);
  dummy->NowHp = 10;
  EXPECT_TRUE(WaitUntil([&] { return dummy->IsDead(); }, 2));
}

// Each is meant to deal 25, but ticks are whole numbers, the shotgun fires four of its six shares, and a rocket's blast
// hurts once more.
INSTANTIATE_TEST_SUITE_P(Guns, EveryShoulderGun,
                         testing::Values(ShoulderCase{"Buff_F", 20}, ShoulderCase{"Buff_H", 26.6f},
                                         ShoulderCase{"Buff_L", 20}, ShoulderCase{"Buff_S", 16},
                                         ShoulderCase{"Buff_R", 50}),
                         [](const auto& info) { return std::string(info.param.pickUp); });

TEST_F(GunsTest, AllThreeMountsHitAndAFourthGunIsDropped) {
  EnterOnFoot();
  for (int i = 0; i < 4; ++i) Fighter().GetBuff(BuffType::ShoulderL, true);
  EXPECT_EQ(Medium().stageAllBuff.size(), 3U);
  Log();
  Do("wait 1");
  EXPECT_EQ(Heard("LaserShot"), 0) << "nothing is ahead";

  const Ref<Enemy_Base> dummy = Dummy(8);
  Do("wait 2");
  // Three mounts for 2 s at 20 a second make 120. A single mount would reach only 40, so this also
  // shows that all of them fire.
  EXPECT_NEAR(Lost(dummy), 3 * 2 * 20, 9);
}

/// The models each mount shows, by mount: none for a mount that is hidden.
std::vector<std::string> ShoulderModels() {
  std::vector<std::string> shown;
  for (const char* mount : {"Mount0", "Mount1", "Mount2"}) {
    const Ref<Node> gun = Player::Instance()->node->Find(mount);
    std::string models;
    for (const Ref<Node>& part : gun->Children()) {
      // Names are joined without a gap, so a mount that shows two guns at once yields a string
      // that matches neither, and the comparison fails.
      if (gun->IsActive() && part->IsActive() && part->Get<ModelRenderer>()) models += part->name;
    }
    shown.push_back(models);
  }
  return shown;
}

TEST_F(GunsTest, AMountShowsItsOwnGunAndStillDoesInTheNextBattle) {
  EnterOnFoot();
  Fighter().GetBuff(BuffType::ShoulderR, true);
  Fighter().GetBuff(BuffType::ShoulderF, true);
  EXPECT_THAT(ShoulderModels(), testing::ElementsAre("ShoulderR", "ShoulderF", ""));

  // Going on to the next stage keeps the battle's guns, and a new soldier takes them up again.
  Medium().LoadBattleScene(true, kFootStage);
  Do({"until UIBattlePanel 2", "wait 1.2"});
  EXPECT_THAT(ShoulderModels(), testing::ElementsAre("ShoulderR", "ShoulderF", ""));
}

class EveryDrone : public FighterTest, public testing::WithParamInterface<std::pair<int, int>> {};

// The pistol is only carried and never fired, so the whole loss comes from the drone. The row's
// damage is per second, and 12% is allowed for shots cut off at either end of the 10 s.
TEST_P(EveryDrone, DealsWhatItsRowSaysAndKills) {
  const auto [place, id] = GetParam();
  EnterWith({{slot::kFirstWeapon, kPistol}, {place, id}});
  const Ref<Enemy_Base> dummy = Dummy(8);
  Do("wait 10");
  const int perSecond = Tables().TryGetWeaponData(id).Damage;
  EXPECT_NEAR(Lost(dummy) / 10.0, perSecond, perSecond * 0.12);
  dummy->NowHp = 10;
  EXPECT_TRUE(WaitUntil([&] { return dummy->IsDead(); }, 2));
}

INSTANTIATE_TEST_SUITE_P(Guns, EveryDrone,
                         testing::Values(std::pair{slot::kFirstDrone, 15}, std::pair{slot::kSecondDrone, 16}));

TEST_F(GunsTest, ADronesFlameDoesNotLightAgainOnceTheSoldierHasGone) {
  constexpr int kFlameDrone = 15;
  EnterWith({{slot::kFirstWeapon, kPistol}, {slot::kFirstDrone, kFlameDrone}});
  const Ref<ParticleSystem> flame = Scenes::Current().Find("FlameHull")->Parent()->GetInChildren<ParticleSystem>();
  Dummy(8);
  ASSERT_TRUE(WaitUntil([&] { return flame->IsPlaying(); }, 1));
  Fighter().node->SetActive(false);
  // A fresh target in front gives the drone a reason to fire again, so a flame that stays out is
  // due to the soldier being gone and not to a lack of enemies.
  Dummy(7);
  Do("wait 2");
  EXPECT_FALSE(flame->IsPlaying());
}

TEST_F(GunsTest, TheAirStrikeKillsAndShieldsTheSoldierMeanwhile) {
  EnterWith({{slot::kFirstWeapon, kPistol}}, {{"talentLvList", {0, 0, 1, 0, 0, 0, 0, 0, 0}}});
  const Ref<Enemy_Base> dummy = Dummy(10);
  // Exactly the strike's damage with one level of its talent: a strike that fell a single point
  // short, or left the talent out, would not kill.
  dummy->NowHp = Config().SkillDamage + Config().SkillTalent;
  Do("tap btn_skill1");
  Fighter().HPDown(10, DamageType::Normal);
  EXPECT_EQ(Fighter().HP, Fighter().maxHp);
  // The strike must not land within 0.8 s but must within the second after that, and the skill has
  // to end no more than 1.3 s later.
  Do("wait 0.8");
  EXPECT_FALSE(dummy->IsDead());
  EXPECT_TRUE(WaitUntil([&] { return dummy->IsDead(); }, 1));
  EXPECT_TRUE(WaitUntil([] { return !Fighter().IsUsingSkill; }, 1.3));
}

TEST_F(GunsTest, APiercingBulletReachesEachInTurnAndThoseCloseBehindAtOnce) {
  EnterOnFoot();
  // At 40 a second the three behind the first follow it at 0.019 s each, and the last comes 0.05 s after them.
  const std::vector<float> aheads{6, 6.76f, 7.52f, 8.28f, 10.28f};
  std::vector<Ref<Enemy_Base>> file;
  for (const float ahead : aheads) file.push_back(Dummy(ahead));
  Do("wait 0.1");
  const Vec3 muzzle = Fighter().node->Position() + 1.5f * kUp;
  const std::vector<TargetHit> line = TargetsOnRay(muzzle, kForward, 40);
  ASSERT_EQ(line.size(), file.size());

  const Template source = ResourceMananger::Instance()->GetPlayerBullet("humanbullet");
  const double fired = Time::Now();
  ObjectPool::Instance()
      ->CreateObject(source->name, source, muzzle, kNoRotation)
      ->Get<Bullet>()
      ->InitBullet({.damage = 1, .range = 40, .flyTime = 1, .canPierce = true});
  // -1 marks an enemy not hurt yet. Each time is that of the check which first saw the loss, so it
  // can be late but not early, which is why the arrival times below are tested as lower bounds.
  std::vector<double> hurtAt(file.size(), -1);
  ASSERT_TRUE(WaitUntil(
      [&] {
        for (std::size_t i = 0; i < file.size(); ++i) {
          if (hurtAt[i] < 0 && Lost(file[i]) > 0) hurtAt[i] = Time::Now();
        }
        return std::ranges::none_of(hurtAt, [](double at) { return at < 0; });
      },
      1));

  EXPECT_GE(hurtAt[0] - fired, line[0].distance / 40) << "not before the bullet gets there";
  // The third of these is 0.057 s behind the first, longer than the 0.05 s that the last one has
  // to wait out. Equal times therefore show that closeness is judged from one enemy to the next
  // and not from the first.
  for (std::size_t i = 1; i <= 3; ++i) EXPECT_EQ(hurtAt[i], hurtAt[0]) << i;
  EXPECT_GE(hurtAt[4] - hurtAt[3], (line[4].distance - line[3].distance) / 40 - 1e-6);
  for (const Ref<Enemy_Base>& dummy : file) EXPECT_EQ(Lost(dummy), 1);
}

// The shell deals 100 for each stage number, so 300 here, and goes on whether the enemy lives or
// dies. The walker between the second and third dummies makes the fourth boom.
TEST_F(GunsTest, AShellPloughsThroughAFile) {
  EnterEmptyRoad(kDrivingStage, R"({"CarIndex": 0})");
  const std::vector file{Dummy(10), Dummy(20), Dummy(30)};
  const Ref<Enemy_Base> walker = Spawn("Walker", {0, 0, 25});
  Log();
  Do({"down 360 1000", "up", "wait 0.6"});
  for (const Ref<Enemy_Base>& dummy : file) EXPECT_EQ(Lost(dummy), 100 * kDrivingStage);
  EXPECT_TRUE(walker->IsDead());
  EXPECT_EQ(Heard("BigBoom"), 4) << "one for each that it passed through";
}

// Many flights are started and left behind before the shell under test, and the dummy appears only
// once that shell is on its way. Losing exactly 300 means one hit: an old flight that ended the
// new one early would leave 0, and a leftover hit would add to the 300.
TEST_F(GunsTest, AReusedShellDropsItsEarlierFlight) {
  EnterEmptyRoad(kDrivingStage, R"({"CarIndex": 0})");
  for (int i = 0; i < 100; ++i) Fighter().CarBullet();
  Do("wait 0.4");
  Fighter().CarBullet();
  Do("wait 0.2");
  const Ref<Enemy_Base> dummy = Dummy(35);
  Do("wait 0.4");
  EXPECT_EQ(Lost(dummy), 100 * kDrivingStage);
}

TEST_F(GunsTest, TheBulldozerKillsWithoutAShot) {
  EnterEmptyRoad(kDrivingStage, R"({"CarIndex": 1})");
  const Ref<Enemy_Base> walker = Spawn("Walker", {0, 0, 15});
  Log();
  Do("down 360 1000");
  EXPECT_TRUE(WaitUntil([&] { return walker->IsDead(); }, 2));
  EXPECT_EQ(Fighter().HP, Fighter().maxHp);
  EXPECT_EQ(Heard("TankAtk"), 0);

  // Asks the audio sources themselves, since the journal tells that a sound was played but not
  // whether it is still going on.
  const auto sawsHeard = [] {
    return std::ranges::count_if(Sound().audioSources, [](const Ref<AudioSource>& source) {
      return source->IsPlaying() &&
             (source->clip == Sound().Dic_AudioClips.at("Sow") || source->clip == Sound().Dic_AudioClips.at("Sow1"));
    });
  };
  EXPECT_EQ(sawsHeard(), 2);
  const Ref<Node> door = Node::Create("Door");
  door->tag = "Door";
  door->SetPosition(Fighter().node->Position());
  door->Add<Collider>();
  Do("wait 0.1");
  EXPECT_EQ(sawsHeard(), 0) << "the saws fall silent at the door";
}

// The gaps are 7 from first to second and 10 from second to beyond, so the arc must cross the one
// and not the other. The first has just the 60 hit points that one hit takes, which shows that the
// laser arcs on even from an enemy it kills.
TEST_F(GunsTest, TheLaserArcsOnUntilAGapIsTooWide) {
  EnterEmptyRoad(kDrivingStage, R"({"CarIndex": 0})");
  Fighter().node->Get<Vehicle>()->Init(eCarType::Laser);
  const Ref<Enemy_Base> beyond = Dummy(27);
  const Ref<Enemy_Base> second = Dummy(17);
  const Ref<Enemy_Base> first = Dummy(10);
  first->NowHp = 20 * kDrivingStage;
  Do({"down 360 1000", "up", "wait 1.2"});
  EXPECT_TRUE(first->IsDead());
  EXPECT_EQ(Lost(second), 20 * kDrivingStage);
  EXPECT_EQ(Lost(beyond), 0);
}

}  // namespace
}  // namespace game
