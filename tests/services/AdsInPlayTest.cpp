// The advertisements as a player meets them: behind the panels' own buttons, and between battles.
#include "core/framework/Manager_UI.h"
#include "core/manager/Manager_Medium.h"
#include "support/BattleTest.h"

namespace game {
namespace {

using support::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Reaches each offer through the real panels and judges a reward by what the player owns before
// and after. The helpers start from the main menu and leave the game on a named panel.
class AdsInPlay : public support::BattleTest {
 protected:
  /// Every offer has been unlocked, and the free ones are used up.
  static constexpr char kVeteran[] = R"({
    "stage": 14, "RaiseOn": false, "isCommented": true, "hasGetFirstFreeBox": true, "hasGetFirstFreeDial": true,
    "dialNum": 1, "ernieNum": 2, "lastRefeshDayRewardDate": {"year": 2027, "month": 3, "day": 1}})";

  bool IsShowing() { return State()["ad"]; }

  void StartBattle() { Do({"tap Btn_start", "until UIBattlePanel 2", "wait 1.2"}); }
  void Fall() {
    // A hundred times the current health ends the fighter in a single blow.
    Fighter().HPDown(Fighter().HP * 100, DamageType::Normal);
    Do({"until UIDiePanel 5", "wait 0.3"});
  }
  void Win() {
    Medium().AddLevelMoney(100);
    EventCenter::Broadcast(eEventTypeEnum::CreateDoor, -45.0f);
    Do({"until UIBattleEndPanel 10", "wait 4"});
  }

  /// Whether an interstitial follows a battle whose reward is taken with that button.
  bool IsFollowedByAnAd(const std::string& button) {
    StartBattle();
    Win();
    // Drops what was logged so far, so that the count below belongs to this battle alone.
    Log();
    Do("tap " + button);
    Do("wait 10");
    const bool shown = std::ranges::count(LogNames("ad"), "interstitial") > 0;
    // The battle has to lead back to the start scene. Panels left above the menu are then closed
    // one by one, since the next battle starts from the menu; value() throws if the top panel has
    // no entry in the enum.
    EXPECT_THAT(State()["scenes"], Contains("StartScene"));
    while (TopPanel() != "UIMainPanel") Manager_UI::Instance()->PopPanel(EnumNamed<UIPanelType>(TopPanel()).value());
    Do("wait 0.3");
    return shown;
  }

  /// All that a reward can change.
  Json Belongings() {
    // Outside a battle the state is null. Health goes in as a plain yes or no, so a revival shows
    // as a change from false to true while an ordinary loss of health does not.
    const Json battle = State()["battle"];
    return {Record().money, Record().gold, Record().BagItems.size(), !battle.is_null() && battle["hp"] > 0};
  }
};

TEST_F(AdsInPlay, EachPanelPaysForAVideoThatWasWatchedAndNotForOneThatWasClosed) {
  // The inner function is called after this one has returned, so it copies the button's name; a
  // reference would dangle by then.
  const auto open = [this](const std::string& button) { return [=, this] { Do("tap " + button); }; };
  // Each row gives the id to be reported, the way to the panel and the button on it. The space at
  // the end of the last id belongs to it, as the ids are compared exactly.
  const std::tuple<std::string, std::function<void()>, std::string> offers[] = {
      {"Revive", [this] { StartBattle(), Fall(); }, "btn_ad2re"},
      {"DoubleReward", [this] { StartBattle(), Win(); }, "btn_double"},
      {"ErnieReward", open("Btn_ernie"), "btn_startAD"},
      {"FreeBox", open("_tog_Store"), "btn_buyNBoxAD"},
      {"DialReward", open("Btn_dial"), "btn_startAD"},
      {"DoubleSingIn", open("Btn_signin"), "btn_double"},
      {"DoubleStageReward ", [] { Manager_UI::Instance()->PushPanel(UIPanelType::UIStageRewardPanel_New); },
       "btn_double"}};
  // Lets the _New panel use the template of the older one; it has to be in place before the last
  // row pushes that panel.
  overlay.Write("Templates/panels/UIStageRewardPanel_New.json", R"({"use": "Templates/panels/UIStageRewardPanel"})");
  const auto reported = [this] {
    std::vector<std::string> ids;
    for (const Json& entry : Log("attribution")) {
      // Other events share this log, so those not named ad are left out.
      if (entry["name"] == "ad") ids.push_back(entry["params"]["id"]);
    }
    return ids;
  };

  for (const auto& [id, reach, button] : offers) {
    SCOPED_TRACE(id);
    // A fresh launch for each offer keeps one reward from hiding another and starts AdTimes at
    // zero again.
    LaunchToMenu({.save = kVeteran});
    reach();
    Do("wait 0.5");
    // Names the panel as well, since btn_double occurs on more than one.
    const std::string tap = "tap " + TopPanel() + "/" + button;
    const Json before = Belongings();

    Do(tap);
    ASSERT_TRUE(WaitUntil([this] { return IsShowing(); }, 5));
    Do({"wait 1", "tap Ad/Close", "wait 1"});
    // Closed early, the video changes nothing and reports nothing, yet the same button must still
    // work for the second try below.
    EXPECT_EQ(Belongings(), before);
    EXPECT_THAT(reported(), IsEmpty());

    Do(tap);
    EXPECT_TRUE(WaitUntil([&] { return Belongings() != before; }, 20));
    EXPECT_THAT(reported(), ElementsAre(id));
    // The video that was closed is not counted, just the one watched to its end.
    EXPECT_EQ(Record().AdTimes, 1);
  }
}

TEST_F(AdsInPlay, EveryNthBattleEndsInAnInterstitialUntilTheSuperGiftIsTaken) {
  PatchAsset("ScriptsObj/Configuration.json", R"({"Interstitial": 2})");
  LaunchToMenu({.save = kVeteran});
  EXPECT_FALSE(IsFollowedByAnAd("btn_one"));
  EXPECT_FALSE(IsFollowedByAnAd("btn_double")) << "a doubled reward does not even count";
  // With an interval of 2, the first battle counts one, the doubled one counts nothing, and this
  // one makes two.
  EXPECT_TRUE(IsFollowedByAnAd("btn_one"));

  Do({"tap Btn_SuperGift", "wait 0.3", "tap btn_Buy", "wait 4", "tap UIOpenboxPanel/btn_get", "wait 1"});
  // Two in a row, because with an interval of 2 one of them would otherwise end in an
  // interstitial.
  EXPECT_FALSE(IsFollowedByAnAd("btn_one"));
  EXPECT_FALSE(IsFollowedByAnAd("btn_one"));
}

TEST_F(AdsInPlay, WithoutPricesTheTwentiethVideoStillPays) {
  PatchAsset("ScriptsObj/CPMO.json", R"({"Datas": []})");
  LaunchToMenu({.save = kVeteran});
  // One short of the first revenue report, with a country already set, so that the video below
  // triggers the report at once.
  Record().AdTimes = 19;
  Record().Country = "DE";
  const Json before = Belongings();
  Do({"tap Btn_signin", "wait 0.3", "tap btn_double", "wait 5"});
  EXPECT_NE(Belongings(), before);
  // Without a row for DE the default price holds: 20 * 0.001 is 0.02. The reward checked above
  // must not be lost over the missing table.
  EXPECT_EQ(Log("purchase").at(0)["params"]["amount"], 0.02);
}

}  // namespace
}  // namespace game
