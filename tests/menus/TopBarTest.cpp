/*
 * Checks the bar that stays on top of the other panels: its counters, experience slider, notices
 * and buff icons. The tests change the values through Medium or broadcast events, then read the
 * bar at chosen moments of its animations. Count tells parts that are switched on from all that
 * exist, which shows whether the bar uses old parts again or makes new ones.
 */
#include "core/manager/Manager_Medium.h"
#include "engine/ui/Slider.h"
#include "support/BattleTest.h"

namespace game {
namespace {

class TopBarTest : public support::BattleTest {
 protected:
  static Ref<Node> Part(std::string_view name) { return Scenes::Current().Find("UIFixUpPanel")->FindDescendant(name); }
  static float Experience() { return Part("expSlider")->Get<Slider>()->Value(); }

  /// The bar's descendants of that name that are switched on, and all of them.
  static std::pair<int, int> Count(std::string_view name) {
    std::pair<int, int> count;
    // The walk starts at the bar's parent and includes inactive nodes, so templates and spent
    // parts that are switched off are counted too.
    Part("Bar")->Parent()->Walk(Node::Search::InactiveToo, [&](Node& part) {
      count.first += part.name == name && part.IsActive();
      count.second += part.name == name;
    });
    return count;
  }
};

TEST_F(TopBarTest, CountersJumpAtOnceAndTheirBurstsAreUsedAgain) {
  LaunchToMenu({.save = R"({"money": 100, "gold": 7})"});
  Medium().AddGold(5);
  Medium().AddMoney(20, {0, -200, 0}, true);
  Medium().AddMoney(30, {100, 0, 0}, true);
  EXPECT_EQ(TextOf("UIFixUpPanel/Gold"), "12");
  EXPECT_EQ(TextOf("UIFixUpPanel/Money"), "150");
  EXPECT_EQ(Count("GoldTemplate"), std::pair(0, 1));
  // Two bursts are running and the third node is the template, which stays off. The gold was added
  // without a burst, so its template is alone.
  EXPECT_EQ(Count("MoneyTemplate"), std::pair(2, 3));

  Do("wait 0.72");
  const Ref<Node> icon = Part("Money")->Find("Icon");
  // The first coin has reached the counter's icon by now, and the icon is swollen from the hit. It
  // must be back to its normal size by the next check.
  EXPECT_LT(glm::distance(Scenes::Current().Find("Coin0")->Position(), icon->Position()), 0.1f);
  EXPECT_GT(icon->LocalScale().x, 1);

  Do("wait 0.4");
  EXPECT_EQ(icon->LocalScale(), kOne);
  Medium().AddMoney(1, kZero, true);
  // The two finished bursts are free again, so one is switched on and the total stays at 3.
  EXPECT_EQ(Count("MoneyTemplate"), std::pair(1, 3));
}

TEST_F(TopBarTest, ALevelUpFillsTheBarAndStartsItAgainEvenWhileTimeStands) {
  EnterEmptyRoad(2, R"({"lv": 3.2})");
  // With the time scale at 0 the slider moves only if its animation runs on unscaled time.
  Time::SetScale(0);
  Medium().AddExp(0.6f);
  Do("wait 0.25");
  EXPECT_NEAR(Experience(), 0.8f, 0.001f);

  // Takes 3.8 to 4.1, so the bar must first run up to full while the text still says 3.
  Medium().AddExp(0.3f);
  EXPECT_TRUE(Fighter().node->Find("LevelUp"));
  Do("wait 0.1");
  EXPECT_GT(Experience(), 0.85f);
  EXPECT_EQ(TextOf("text_Lv"), "3");
  // Added during the animation, this makes 4.15. The bar must settle at 0.15 and lose neither
  // gain.
  Medium().AddExp(0.05f);
  Do("wait 0.4");
  EXPECT_NEAR(Experience(), 0.15f, 0.001f);
  EXPECT_EQ(TextOf("text_Lv"), "4");
}

TEST_F(TopBarTest, ASecondNoticeReplacesTheTextAndTheBannerClosesWithTheFirst) {
  LaunchToMenu();
  ShowNotice("first", 1);
  Do("wait 0.6");
  ShowNotice("second", 1);
  Do("wait 0.3");
  EXPECT_EQ(TextOf("text_noticecontent"), "second");
  // 1.3 seconds have passed since the first notice and 0.7 since the second. The banner keeps the
  // first one's time of 1 second and is already closed.
  Do("wait 0.4");
  EXPECT_FALSE(Sees("text_noticecontent"));
}

TEST_F(TopBarTest, ATimedBuffEndsWithItsIcon) {
  LaunchToMenu();
  const auto show = [](BuffType type, float time) { EventCenter::Broadcast(eEventTypeEnum::ShowBuffIcon, type, time); };
  Medium().buff_downspeedCoe = 0.5f;
  show(BuffType::DownSpeed, 1);
  show(BuffType::UpCrits, 2);
  // A time of 0 sets no limit, so this icon must outlast the other two.
  show(BuffType::UpDamage, 0);
  Do("wait 0.9");
  EXPECT_EQ(Count("go_buff"), std::pair(3, 3));
  EXPECT_EQ(Medium().buff_downspeedCoe, 0.5f);

  // The timers run on while the row is hidden.
  EventCenter::Broadcast(eEventTypeEnum::ShowBuff, false);
  Do("wait 1.2");
  // After 2.1 seconds both timed buffs are over. One of the two remaining icons is off, and the
  // next buff takes it over, which gives two of two below.
  EXPECT_EQ(Count("go_buff"), std::pair(1, 2));
  EXPECT_EQ(Medium().buff_downspeedCoe, 1);
  show(BuffType::UpMoney, 0);
  EXPECT_EQ(Count("go_buff"), std::pair(2, 2));
}

}  // namespace
}  // namespace game
