/*
 * Answers the rating panel in its possible ways and checks for each the prize, the stored answer
 * and the web page opened. Cases run one after another on the same player, so each resets
 * isCommented and relaunches with its own settings.
 */
#include "engine/ui/Pointer.h"
#include "menus/DailyTest.h"

namespace game {
namespace {

class RatingTest : public support::DailyTest {
 protected:
  RatingTest() : DailyTest("", "UICommentPanel") {}
};

TEST_F(RatingTest, EachAnswerHasItsOutcomeOnce) {
  struct Case {
    std::vector<std::string> taps;
    std::string settings;
    bool answered;
    Haul prize;
    std::vector<std::string> pages;
  };
  const std::string withStore = R"({"store_address": "https://store.example/", "package_id": "org.example.vale"})";
  const Haul box = {{"super boxes", 1}};
  // Closing the panel leaves the question open on either page. One star counts as an answer
  // without a prize, while five stars earn the box whether or not the player goes on to the store.
  // With no store in the settings, no page opens.
  const Case cases[] = {{{"btn_Close"}, withStore, false, {}, {}},
                        {{"btn_5Star", "btn_Close"}, withStore, false, {}, {}},
                        {{"btn_1Star"}, withStore, true, {}, {}},
                        {{"btn_5Star", "btn_DontRate"}, withStore, true, box, {}},
                        {{"btn_5Star", "btn_ToRate"},
                         withStore,
                         true,
                         box,
                         {"https://store.example/store/apps/details?id=org.example.vale"}},
                        {{"btn_5Star", "btn_ToRate"}, "{}", true, box, {}}};
  LaunchToMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taps.back());
    Record().isCommented = false;
    Launch({.settings = c.settings});
    Do("until UIMainPanel 5");
    Open();
    for (const std::string& button : c.taps) Tap(button);
    // The panel has closed, so this late click must not pay or open the page again.
    Pointer::Current().SendClick(At(c.taps.back()));
    EXPECT_EQ(Gained(), c.prize);
    EXPECT_EQ(Record().isCommented, c.answered);
    EXPECT_EQ(LogNames("url"), c.pages);
    EXPECT_EQ(TopPanel(), "UIMainPanel");
  }
}

TEST_F(RatingTest, ComesBackOnItsFirstPage) {
  Visit();
  Tap("btn_5Star");
  EXPECT_THAT(TextOf(In("text_content")), testing::HasSubstr("\n"));
  Tap("btn_Close");
  Open();
  EXPECT_TRUE(Sees(In("btn_1Star")));
  EXPECT_FALSE(Sees(In("btn_ToRate")));
}

}  // namespace
}  // namespace game
