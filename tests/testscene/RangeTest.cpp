/*
 * Plays the shooting range scene through its own buttons and compares the damage figures on screen
 * with the weapon table. The fixture launches the scene before each test; tests then choose a gun,
 * open a measuring window (btn_half for ten seconds, btn_one for sixty, or btn_start until
 * btn_end) and read the text when it is over. Waits run a little past the window, such as 61
 * seconds for a minute. Expectations are mostly ratios to Rated, so they hold when the table's
 * damage changes.
 */
#include <filesystem>

#include "core/data/Manager_Data.h"
#include "engine/effects/Ribbons.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"
#include "testscene/TestDamage.h"
#include "testscene/TestPlayer.h"
#include "testscene/TestProjectiles.h"

namespace game {
namespace {

class RangeTest : public support::GameTest {
 protected:
  RangeTest() {
    Launch({.scene = "TestScene"});
    Do("wait 0.1");
  }

  // The list has to open before an option can be tapped; options are named by the number of the
  // enum value. The choice counts from the next window on.
  void Choose(WeaponEnum gun) {
    Do({"tap dp_gun", "wait 0.05"});
    Do("tap Option" + std::to_string(static_cast<int>(gun)));
  }

  void Enter(const std::string& field, const std::string& text) {
    Do("tap " + field);
    Do("type " + text);
  }

  void AddDummies(int count) {
    for (int i = 0; i < count; ++i) Do("tap btn_add");
  }

  float Figure(const std::string& text) { return std::stof(TextOf(text)); }

  // Answers a reference into the live table, so a test can change a row for the running game.
  static WeaponData& Row(WeaponEnum gun) {
    const Ref<Manager_Data> tables = TestDamage::Instance->node->Get<Manager_Data>();
    return tables->DataDic_Weapon.at(tables->TryGetWeaponData(gun).front());
  }

  /// The damage a second that a gun should deal one dummy at level 1 and order 1.
  static float Rated(WeaponEnum gun) { return 3.0f * static_cast<float>(Row(gun).Damage); }

  template <class T>
  static Ref<T> Find() {
    return Scenes::Current().FindFirst<T>();
  }

  static Ref<Node> FirstDummy() { return TestDamage::Instance->exist_enemys.front(); }
  // The points of the line from the muzzle: start and end, or none while it is hidden.
  static std::vector<Vec3> AimLine() {
    return Find<TestPlayer>()->node->Find("trans_muzzle")->Get<LineRenderer>()->points;
  }
};

struct Gun {
  const char* name;
  WeaponEnum type;
  /// How many times over a shot counts against one dummy, and against that one and six more well behind it.
  float alone, inCrowd;
};

// PrintToStringParamName builds the test names from this, so a gun's name may hold only letters,
// digits and underscores.
void PrintTo(const Gun& gun, std::ostream* out) { *out << gun.name; }

class RangeGunTest : public RangeTest, public testing::WithParamInterface<Gun> {};

INSTANTIATE_TEST_SUITE_P(
    Guns, RangeGunTest,
    testing::Values(Gun{"Pistol", weapon::kPistol, 1, 1}, Gun{"Rifle", weapon::kRifle, 1, 1},
                    Gun{"Shotgun", weapon::kShotgun, 1, 1}, Gun{"MachineGun", weapon::kMachineGun, 1, 1},
                    Gun{"Sniper", weapon::kSniperRifle, 1, 7}, Gun{"Rocket", weapon::kRocketLauncher, 2, 2},
                    Gun{"Laser", weapon::kLaserGun, 1, 7}, Gun{"StunGun", weapon::kStunGun, 1, 5},
                    Gun{"Flamer", weapon::kFlamethrower, 1, 7}, Gun{"Heavy", weapon::kHeavyMachineGun, 1, 1}),
    testing::PrintToStringParamName());

TEST_P(RangeGunTest, AMinuteReadsWhatTheRowPromises) {
  const Gun& gun = GetParam();
  Choose(gun.type);
  Do({"tap btn_one", "wait 61"});
  // The figure is damage per second. A rocket launcher with alone = 2 has to show 2 * 3 * Damage,
  // within five percent.
  EXPECT_NEAR(Figure("text_ps_one") / (Rated(gun.type) * gun.alone), 1, 0.05) << "one dummy";

  // Six more join the one already there. The sniper rifle's 7 then means that each of them is hit,
  // the stun gun's 5 that two are spared.
  AddDummies(6);
  Do({"tap btn_one", "wait 61"});
  EXPECT_NEAR(Figure("text_ps_one") / (Rated(gun.type) * gun.inCrowd), 1, 0.05) << "seven dummies";
}

TEST_P(RangeGunTest, DummiesCanBeTakenAwayUnderFire) {
  Choose(GetParam().type);
  Do("tap btn_start");
  // Each round is a few frames longer, so that the removals fall on every moment of a shot.
  for (int round = 1; round <= 12; ++round) {
    // Four come and five are taken: 1 + 4 - 5 would be 0, but the last dummy must stay, so each
    // round ends with one again.
    AddDummies(4);
    Do("wait " + std::to_string(0.07 * round));
    for (int i = 0; i < 5; ++i) Do("tap btn_reduce");
  }
  EXPECT_EQ(TestDamage::Instance->exist_enemys.size(), 1u);
  EXPECT_EQ(State()["counts"]["faults"], 0);
  // A full minute afterwards shows that the removals have not upset the count for the dummy that
  // is left.
  Do({"tap btn_one", "wait 61"});
  EXPECT_NEAR(Figure("text_ps_one") / (Rated(GetParam().type) * GetParam().alone), 1, 0.05);
}

TEST_F(RangeTest, TheWindowsOverlapAndEachKeepsItsOwnAccount) {
  const float rated = Rated(weapon::kLaserGun);
  Choose(weapon::kLaserGun);
  // The minute starts at 0 and the open-ended window at 10; the half window follows at about 20.
  Do({"tap btn_one", "wait 10", "tap btn_start", "wait 10"});
  // Damage grows with level + 2 * order: 4 + 2 * 1 = 6 against 1 + 2 * 1 = 3.
  Enter("in_lv", "4");  // twice the damage, from the next window on
  Do({"tap btn_half", "wait 4", "tap btn_half"});
  // Four of the ten seconds have passed. A restart would show 10.
  EXPECT_NEAR(Figure("text_timer_half"), 6, 0.1) << "a second press must not start it again";
  Do({"wait 6", "tap btn_end", "wait 31"});

  // The half window lies wholly after the change of level, so it reads 2.
  EXPECT_NEAR(Figure("text_ps_half") / rated, 2, 0.03);
  // Ten seconds at the old rate and ten at double make 30 / 20 = 1.5.
  EXPECT_NEAR(Figure("text_ps_realtime") / rated, (10 + 10 * 2) / 20.0, 0.03);
  // The minute has 20 seconds at the old rate and 40 at double: 100 / 60, about 1.67.
  EXPECT_NEAR(Figure("text_ps_one") / rated, (20 + 40 * 2) / 60.0, 0.03);
  EXPECT_NEAR(Figure("text_timer_realtime"), 20, 0.3);
  EXPECT_EQ(TextOf("text_timer_half"), "0");
  EXPECT_EQ(TextOf("text_timer_one"), "0");
}

TEST_F(RangeTest, TextThatIsNoIntegerLeavesTheValueAsItWas) {
  Enter("in_lv", "7");
  Enter("in_order", "4");
  // A word, a fraction, a number with a tail, a lone sign and a number too large for 32 bits.
  for (const char* text : {"abc", "1.5", "3x", "-", "99999999999"}) {
    Enter("in_lv", text);
    EXPECT_EQ(TextOf("in_lv"), "7") << text;
  }
  Choose(weapon::kLaserGun);
  Do({"tap btn_half", "wait 11"});
  // The level 7 and the order 4 must both have survived: 7 + 2 * 4 = 15 times the row's damage.
  EXPECT_NEAR(Figure("text_ps_half") / static_cast<float>(Row(weapon::kLaserGun).Damage), 7 + 2 * 4, 0.3);
}

TEST_F(RangeTest, OnlyRiflesAndShotgunsFireAllTheirPellets) {
  // With three pellets in the row, the pistol is expected to deal a third of the rated damage and
  // the rifle all of it.
  for (const auto& [gun, share] : {std::pair{weapon::kPistol, 1 / 3.0}, std::pair{weapon::kRifle, 1.0}}) {
    Row(gun).Num = 3;
    Choose(gun);
    Do({"tap btn_one", "wait 61"});
    EXPECT_NEAR(Figure("text_ps_one") / Rated(gun), share, 0.02);
  }
}

TEST_F(RangeTest, NothingPilesUpWhetherShotsHitOrMiss) {
  Choose(weapon::kHeavyMachineGun);
  const int before = State()["counts"]["objects"];
  Do({"tap btn_half", "wait 11"});
  // The bullets share one parent, and it must hold exactly 100 of them however long the gun fires.
  EXPECT_EQ(Find<TestBullet>()->node->Parent()->ChildCount(), 100);
  // Counted with the bullets in place, so the rockets are measured against a scene that already
  // holds them.
  const int withRing = State()["counts"]["objects"];
  ASSERT_GT(withRing, before);

  Choose(weapon::kRocketLauncher);
  Do({"tap btn_half", "wait 30"});
  // Ten units aside takes the dummy out of the line of fire, so the second half covers misses.
  FirstDummy()->Move({10, 0, 0});
  Do("wait 30");
  constexpr int kTwoRocketsInFlight = 20;
  EXPECT_LE(State()["counts"]["objects"], withRing + kTwoRocketsInFlight);
}

TEST_F(RangeTest, TheAimLineEndsAtADummyAndIsHiddenForRays) {
  Do({"tap btn_start", "wait 0.1"});
  EXPECT_NEAR(AimLine().at(1).z, FirstDummy()->Position().z, 1);
  FirstDummy()->Move({10, 0, 0});
  Do("wait 0.1");
  // With nobody in the way the line runs to its full length of 25.
  EXPECT_NEAR(glm::distance(AimLine().at(0), AimLine().at(1)), 25, 0.01);

  Choose(weapon::kLaserGun);
  EXPECT_FALSE(AimLine().empty()) << "the choice counts only from the next window";
  // Opening a window puts the laser into use, and with it the line goes.
  Do({"tap btn_half", "wait 0.1"});
  EXPECT_TRUE(AimLine().empty());
}

TEST_F(RangeTest, ABoltThatMeetsNobodyFliesOffAndHurtsNobody) {
  FirstDummy()->Move({10, 0, 0});
  Choose(weapon::kStunGun);
  Do("tap btn_start");
  // One Interval until the first shot, then 0.35 seconds of flight. The 35 units expected below
  // make that 100 units a second.
  Do("wait " + std::to_string(Row(weapon::kStunGun).Interval + 0.35));
  // Keeping the reference lets the test look at the same bolt after it has been switched off.
  const Ref<Node> bolt = Find<TestThunderBullet>()->node;
  EXPECT_NEAR(bolt->Position().z - Find<TestPlayer>()->node->Find("trans_fire")->Position().z, 35, 0.01);
  Do("wait 0.3");
  EXPECT_FALSE(bolt->IsActive());
  EXPECT_EQ(TextOf("text_ps_realtime"), "0");
}

TEST_F(RangeTest, ItFiresOnThroughAPauseInSilenceAndWritesNoSave) {
  // 5 + 56 seconds around the pause make the usual 61.
  Do({"tap btn_one", "wait 5", "pause", "resume", "wait 56"});
  EXPECT_NEAR(Figure("text_ps_one") / Rated(weapon::kPistol), 1, 0.05);
  // Read before quitting, so that the journal covers just the shooting and the pause.
  EXPECT_TRUE(Log().empty());
  Do("quit");
  // The launch gave no save, so a file here could only have been written by the game itself.
  EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "data"));
}

TEST_F(RangeTest, ItSpeaksTheDevicesLanguage) {
  for (const auto& [locale, begin, unit, legend] :
       {std::tuple("zh_CN", "开始", "每秒伤害", false), std::tuple("en_US", "Begin", "damage per second", true)}) {
    SCOPED_TRACE(locale);
    // The fixture has already launched once; this quits that game and starts again in the other
    // language.
    Launch({.locale = locale, .scene = "TestScene"});
    Do({"wait 0.1", "tap dp_gun", "wait 0.05"});
    EXPECT_EQ(TextOf("btn_start"), begin);
    EXPECT_EQ(TextOf("LongRun/Unit"), unit);
    EXPECT_EQ(Sees("Legend"), legend) << "the guns' names are Chinese already";
  }
}

}  // namespace
}  // namespace game
