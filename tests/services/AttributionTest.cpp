/*
 * Checks which events reach the attribution log and what they carry. A launch logs its own events
 * first, so the tests look at the end of the file or search for a name. The record keeps the link,
 * which is why the link test starts the game again.
 */
#include "core/manager/Manager_Medium.h"
#include "services/AttributionManager.h"
#include "services/ServicesTest.h"

namespace {

using namespace game;
using support::Json;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

using Attribution = support::ServicesTest;

TEST_F(Attribution, EventsGoOutUnderTheirTokensAndANameWithoutOneIsSkipped) {
  LaunchToMenu({.save = R"({"stage": 12})"});
  EXPECT_THAT(LogNames("attribution"), testing::ElementsAre("stage_start", "open"));
  EXPECT_THAT(dataFolder.Read("social.jsonl"), HasSubstr("activate"));

  Medium().currentSelectLevel = 3;
  // 95.6 seconds ago, reported rounded as 96. The stage comes from the save's 12 and not from the
  // selected level 3.
  Medium()._gamestarttime = {Time::Local().seconds - 95.6};
  AttributionManager::Instance()->StageEnd(AttributionManager::StageResult::Won);
  // Sent last on purpose: the check that the file ends with stage_end also shows that this left no
  // line behind it.
  AttributionManager::Instance()->EventNoPram("unheard of");

  EXPECT_THAT(dataFolder.Read("attribution.jsonl"),
              testing::EndsWith(R"("token":")" + Tables().GetEventData("stage_end")->Code +
                                R"(","params":{"id":"12","next_stage_id":"13","time":"96","result":"3"}})" + "\n"));
}

TEST_F(Attribution, ALinkIsReportedOnceAndIsOnlyEverData) {
  const std::string link = "grimvale://gift?\x1b[2J\n\xff礼";
  // Just the invalid byte is replaced; the escape character and the newline stay in the stored
  // link.
  const std::string kept = "grimvale://gift?\x1b[2J\n\uFFFD礼";
  testing::internal::CaptureStderr();
  LaunchToMenu({.link = link});
  // On the error stream the control characters appear as escaped text, so a terminal that prints
  // the line does not obey them.
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr(R"(收到DeepLink回调grimvale://gift?\u001b[2J\n\ufffd)"));
  EXPECT_THAT(Log("attribution"),
              Contains(Json{{"kind", "attribution"}, {"name", "deepLink"}, {"params", {{"link", kept}}}}));

  Relaunch();
  Do("wait 0.5");
  EXPECT_THAT(LogNames("attribution"), Not(Contains("deepLink")));

  Launch();
  Do("wait 0.5");
  // The link outlives both starts in the record, though it is not reported again.
  EXPECT_EQ(Record().DeepLinkUri, kept);
}

}  // namespace
