/*
 * Checks the driver's commands against a small fixture scene whose witnesses write the pointer and
 * pause events that reach them into the journal. The constructor launches the scene, the tests
 * send command lines through Do, or through Try where a refusal is expected, and Events tells what
 * arrived and at which tag. A command that is accepted but lands on the wrong node is therefore
 * caught too.
 */
#include "driver/Driver.h"

#include "driver/Paths.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/PointerHandlers.h"
#include "support/GameTest.h"

namespace {

using namespace engine;
using support::Json;
using testing::ElementsAre;

/// Writes what happens to it into the journal.
class Witness final : public Component,
                      public PressHandler,
                      public ClickHandler,
                      public DragHandler,
                      public DropHandler {
 public:
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
  void OnDrop(const PointerEvent& event) override { Note("drop of " + event.dragged->tag); }
  void AppPaused(bool paused) override {
    // Just one witness notes this, so that a pause gives one entry and not one for each node.
    if (node->tag == "a") Note(paused ? "pause" : "resume");
  }

 private:
  void Note(const std::string& what) { Journal::Note("event", node->tag + " " + what); }
};
REGISTER_COMPONENT(Witness);

// The first Cell is inactive, so paths must skip it. Lid lies over Covered and takes its pointer,
// and Away is centred 900 units to the right of the middle, outside the canvas.
constexpr const char* kScene = R"({"children": [{"name": "Canvas", "components": {"Canvas": {}}, "children": [
  {"name": "Bag", "rect": {}, "children": [
    {"name": "Cell", "active": false},
    {"name": "Cell", "tag": "a", "rect": {"position": [-200, 500], "size": [100, 60]}, "components": {"Witness": {}},
     "children": [{"name": "The Label", "use": "Templates/ui/Label", "components": {"Text": {"text": "First"}}}]},
    {"name": "Row", "rect": {}, "children": [
      {"name": "Cell", "tag": "b", "rect": {"position": [200, 500], "size": [100, 60]}, "components": {"Witness": {}}}]}]},
  {"name": "Covered", "tag": "c", "rect": {"size": [100, 60]}, "components": {"Witness": {}}},
  {"name": "Lid", "rect": {"size": [200, 200]}, "components": {"Image": {"takesPointer": true}}},
  {"name": "Away", "tag": "d", "rect": {"position": [900, 0], "size": [100, 60]}, "components": {"Witness": {}}},
  {"name": "Hidden", "active": false, "rect": {"size": [100, 60]}, "components": {"Witness": {}}},
  {"name": "Field", "use": "Templates/ui/InputField", "rect": {"position": [0, -400]}}]}]})";

class DriverTest : public support::GameTest {
 protected:
  DriverTest() {
    overlay.Write("Scenes/Fixture.json", kScene);
    // Two seconds before the end of a month, so that a short wait crosses into 1 March.
    Launch({.clock = "2027-02-28T23:59:58", .scene = "Fixture"});
    Do("wait 0.1");
  }

  // The tests count on a call giving only what came since the one before.
  std::vector<std::string> Events() { return LogNames("event"); }
};

TEST_F(DriverTest, PathsPickAmongActiveDescendants) {
  // Indices count active nodes from 0: Bag/#0 is the cell tagged a, although an inactive child
  // comes before it, and Bag/#1/#0 goes through Row to b.
  const std::pair<const char*, const char*> cases[] = {{"Cell", "a"},      {"Canvas/Cell[1]", "b"}, {"Bag/#0", "a"},
                                                       {"Bag/#1/#0", "b"}, {"Row/Cell", "b"},       {"The Label", "a"}};
  for (const auto& [path, tag] : cases) {
    Do(std::string("tap ") + path);
    EXPECT_THAT(Events(), testing::Contains(std::string(tag) + " click")) << path;
  }
}

TEST_F(DriverTest, WhatAPlayerCannotReachCannotBeTapped) {
  // Cell[2] and Bag/#2 each go one past the two active matches, and Row/Bag asks for an ancestor
  // below its own child.
  for (const char* path : {"Covered", "Away", "Hidden", "Cell[2]", "Cell[x]", "Bag/#2", "Row/Bag"}) {
    EXPECT_FALSE(Try(std::string("tap ") + path)) << path;
  }
  EXPECT_FALSE(Try("drag Covered Cell"));
  Do("pause");
  EXPECT_FALSE(Try("tap Cell"));
  EXPECT_THAT(Events(), ElementsAre("a pause"));
}

TEST_F(DriverTest, ListedControlsHaveTheirPlacesAndTextsAndPathsThatLeadBack) {
  const Json controls = Do("ui")["controls"];
  // The rectangle is left, top, width and height from the canvas's top left corner. On a canvas of
  // 720 by 1280 the cell's left is 360 - 200 - 50 = 110 and its top 640 - 500 - 30 = 110.
  EXPECT_EQ(controls[0], Json::parse(R"({"path": "Canvas/Bag/Cell", "rect": [110, 110, 100, 60], "text": "First"})"));
  for (const Json& control : controls) {
    const Ref<Node> node = driver::FindPath(control["path"].get<std::string>());
    ASSERT_TRUE(node) << control;
    EXPECT_EQ(driver::PathTo(node), control["path"]);
    EXPECT_NE(node->name, "Away");
  }
  // Two units inside the corner listed above, which shows that the list and the pointer share
  // their coordinates.
  Do({"down 112 112", "up"});
  EXPECT_THAT(Events(), ElementsAre("a up", "a click"));
}

TEST_F(DriverTest, DragsAndTypes) {
  Do("drag Cell Cell[1]");
  EXPECT_THAT(Events(), ElementsAre("a up", "b drop of a"));
  Do({"tap Field", "type 僵尸 one", "tap Field", "type 2 more"});
  EXPECT_EQ(TextOf("Field"), "2 more");
  EXPECT_FALSE(Try("type again"));
}

TEST_F(DriverTest, APauseLiftsTheFingerAndStopsTheFramesButNotTheCalendar) {
  Do("down 160 140");
  const double before = Time::RealNow();
  // The second pause must change nothing: a single pause is expected below.
  Do({"pause", "pause", "wait 2"});
  EXPECT_EQ(Time::RealNow(), before);
  // The launch's 0.1 seconds and these 2 take the clock from 23:59:58 just past midnight, though
  // no frame has run.
  EXPECT_EQ(Time::Local().Date().seconds, DateTime::From(2027, 3, 1).seconds);
  Do({"resume", "up"});
  EXPECT_THAT(Events(), ElementsAre("a pause", "a resume", "a up"));
}

TEST_F(DriverTest, AnInterludeTakesTheFramesAndThePointer) {
  auto& interlude = Service<platform::Interlude>();
  interlude.Begin([] { Scenes::Current().LoadNow("Fixture"); }, [] { Journal::Note("event", "ended"); });
  Do("wait 0.1");
  // Hides Row in the game's scene alone. The interlude has loaded a copy of its own, so the tap
  // below still finds a Row there, and the last check finds none.
  Scenes::Current().Find("Row")->SetActive(false);
  const double before = Time::RealNow();
  EXPECT_EQ(State()["ad"], true);
  EXPECT_THAT(Events(), ElementsAre("a pause"));

  Do({"wait 3", "tap Row/Cell"});
  EXPECT_THAT(Events(), ElementsAre("b up", "b click"));
  interlude.End();
  GetDriver().Frame();
  EXPECT_EQ(Time::RealNow(), before);
  EXPECT_EQ(State()["ad"], false);
  EXPECT_THAT(Events(), ElementsAre("a resume", "ended"));
  EXPECT_FALSE(Sees("Row"));
}

TEST_F(DriverTest, TheMonkeyFollowsItsSeed) {
  const auto run = [this](std::uint64_t seed) {
    Launch({.seed = seed, .scene = "Fixture"});
    Do({"monkey 200", "tap Cell"});
    return Events();
  };
  const std::vector<std::string> first = run(1);
  // Without this, a monkey that did nothing would pass the next check with two equal lists.
  EXPECT_THAT(first, testing::IsSupersetOf({"b click", "b drop of a", "a pause"}));
  EXPECT_EQ(run(1), first);
  EXPECT_NE(run(2), first);
}

}  // namespace
