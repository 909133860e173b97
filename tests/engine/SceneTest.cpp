/*
 * Exercises nodes, components, templates, routines and scenes through small components that write
 * their hooks into one shared diary, which is cleared before each test. Worlds come from JSON or
 * from Node::Create, and the tests advance them by frames or seconds and then compare the order of
 * hooks or counts of calls. Much of it concerns endings: a node, owner or scene that goes must
 * take its routines, tweens and callbacks along without a further call.
 */
#include "engine/physics/Collider.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Rect.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Starting at 2 makes the second member 3, so a name read as its position in the list would give
// the wrong value.
NAMED_ENUM(Mood, Calm = 2, 愤怒);

// Shared by the components below, so entries from several of them appear in the order in which
// their hooks ran.
std::vector<std::string> diary;

// Logs its life and has a field of each kind that templates fill: a node, a list of nodes, a
// template, an enum and a colour.
struct Probe : Component {
  Ref<Node> hand;
  std::vector<Ref<Node>> fingers;
  Template spare;
  Mood mood = Mood::Calm;
  Color colour{0};

  void Describe(Fields& fields) override {
    BIND(fields, fingers, mood, colour);
    // These may stay unset, whereas a bound reference without a target, as in Needy, makes loading
    // fail.
    BIND_OPTIONAL(fields, hand, spare);
  }
  void Created() override { diary.emplace_back("created"); }
  void Enabled() override { diary.emplace_back("enabled"); }
  void Start() override { diary.emplace_back("start"); }
  void Update() override { diary.emplace_back("update"); }
  void Disabled() override { diary.emplace_back("disabled"); }
  void Destroyed() override { diary.emplace_back("destroyed"); }

  // Static, with the callback taken by value, so the coroutine holds its own copy and does not
  // depend on a Probe. It waits before each step, so nothing is called at once. The wait is a
  // nested routine, which makes each turn test one routine awaiting another.
  static Routine Repeat(float seconds, std::function<void()> step) {
    for (;;) {
      co_await Step(seconds);
      step();
    }
  }
  static Routine Step(float seconds) { co_await Seconds(seconds); }
};
REGISTER_COMPONENT(Probe);

// Its one reference is required, which lets a test see both a missing partner and a node without
// the right component.
struct Needy : Component {
  Ref<Probe> partner;
  void Describe(Fields& fields) override { BIND(fields, partner); }
};
REGISTER_COMPONENT(Needy);

/// Keeps its frame hooks in a base, as a family of small classes does.
struct Ticker : Component {
  void FixedUpdate() override { diary.emplace_back("step"); }
  void LateUpdate() override { diary.emplace_back("late"); }
};
// Overrides nothing itself, so its hooks are found only if the search goes beyond the registered
// class to its base.
struct QuietTicker : Ticker {};
REGISTER_COMPONENT(QuietTicker);

class SceneTest : public support::WorldTest {
  void SetUp() override { diary.clear(); }
};

TEST_F(SceneTest, HooksRunInOrderAndDestructionWaitsForTheFramesEnd) {
  const Ref<Node> node = Make(R"({"active": false, "components": {"Probe": {}}})");
  // Components of an inactive node get no hook until it is first switched on.
  EXPECT_THAT(diary, ElementsAre());
  node->SetActive(true);
  EXPECT_THAT(diary, ElementsAre("created", "enabled"));
  node->Destroy();
  // Destroy only marks the node: the reference still holds, and start and update run in the coming
  // frame before disabled and destroyed.
  EXPECT_TRUE(node);
  RunFrames(2);
  // Two frames but one update, since the node is gone after the first.
  EXPECT_THAT(diary, ElementsAre("created", "enabled", "start", "update", "disabled", "destroyed"));
  EXPECT_FALSE(node);
  EXPECT_THROW(node->Position(), std::logic_error);
}

TEST_F(SceneTest, FrameHooksReachWhoeverOverridesThemHoweverFarDown) {
  Make(R"({"components": {"QuietTicker": {}, "Probe": {}}})");
  // Drops the Probe's created and enabled, leaving only what the frames add.
  diary.clear();
  RunFrames(2);
  // The first frame has no fixed step; in the second it comes before update.
  EXPECT_THAT(diary, ElementsAre("start", "update", "late", "step", "update", "late"));
}

TEST_F(SceneTest, TemplatesNestOverrideAndCloneWithTheirReferences) {
  files.Write("Templates/Arm.json", R"({"components": {"Probe": {"fingers": "hand/*", "colour": "#ff000080"}},
    "children": [{"name": "hand", "children": [{"name": "Finger{}", "count": 2}]}]})");
  // Uses the template and changes it in three places: a child's position, a component's mood and a
  // reference back to the template itself.
  const Ref<Node> arm = Make(R"({"use": "Templates/Arm", "override": {"Finger1": {"position": [1, 2, 3]}},
    "components": {"Probe": {"mood": "愤怒", "spare": "Templates/Arm"}}})");
  const Ref<Node> copy = arm->Clone(Vec3(10, 0, 0), FromEuler({0, 90, 0}));

  const Ref<Probe> probe = copy->Get<Probe>();
  // No JSON gives this field a value, yet it must be the child named "hand", and the copy's child
  // rather than the original's.
  EXPECT_EQ(probe->hand, copy->Child(0));
  EXPECT_EQ(probe->spare, LoadTemplate("Templates/Arm"));
  EXPECT_EQ(static_cast<int>(probe->mood), 3);
  EXPECT_NEAR(probe->colour.a, 0.5f, 0.01f);
  ASSERT_EQ(probe->fingers.size(), 2u);
  // The quarter turn about y takes (1, 2, 3) to (3, 2, -1), and the clone's position adds 10 to x.
  EXPECT_LT(glm::distance(probe->fingers[1]->Position(), Vec3(13, 2, -1)), 1e-4f);
}

TEST_F(SceneTest, ABrokenTemplateFailsWithItsFileAndPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"children": [{"name": "A", "components": {"Nonsense": {}}}]})", "/A: Nonsense: there is no such component"},
      {R"({"components": {"Probe": {"speed": 1}}})", "Probe: speed: there is no such field"},
      {R"({"components": {"Probe": {"hand": "Nobody"}}})", "there is no object \"Nobody\""},
      {R"({"components": {"Probe": {"mood": "Glad"}}})", "there is no member \"Glad\""},
      {R"({"components": {"Needy": {}}})", "partner is not set"},
      {R"({"components": {"Needy": {"partner": "."}}})", "has no Probe"},
      {R"({"position": [1, 2]})", "expected 3 numbers"},
      {R"({"use": "Templates/Missing"})", "Templates/Missing.json"},
      {R"({"name": )", "parse error"},
  };
  for (const auto& [json, message] : cases) {
    // The text is captured under a new name because a C++17 lambda cannot capture a structured
    // binding directly.
    const auto load = [&, text = json] { Make(text); };
    EXPECT_THAT(load,
                testing::ThrowsMessage<FatalError>(testing::AllOf(HasSubstr("Templates/Test"), HasSubstr(message))));
  }
}

TEST_F(SceneTest, ReparentingKeepsThePlaceInTheWorld) {
  const Ref<Node> parent = Make(R"({"position": [1, 2, 3], "rotation": [20, 50, 70], "scale": 2})");
  const Ref<Node> node = Make(R"({"position": [4, 5, 6], "rotation": [10, 200, 30]})");
  node->SetParent(parent);
  EXPECT_LT(glm::distance(node->Position(), Vec3(4, 5, 6)), 1e-4f);
  EXPECT_LT(glm::distance(node->Euler(), Vec3(10, 200, 30)), 1e-2f);
  // The world scale stays 1, so under a parent of scale 2 the local scale must be halved.
  EXPECT_EQ(node->LocalScale(), Vec3(0.5f));
  // Hanging a node beneath its own child would close a loop in the tree, so it is refused.
  EXPECT_THROW(parent->SetParent(node), std::logic_error);
}

TEST_F(SceneTest, ARoutineKeepsScaledTimeAndEndsWithItsNode) {
  const Ref<Probe> probe = Node::Create("Clock")->Add<Probe>();
  int ticks = 0;
  probe->StartRoutine(Probe::Repeat(0.5f, [&] { ++ticks; }));
  RunSeconds(1);
  EXPECT_EQ(ticks, 2);
  Time::SetScale(0.5f);
  RunSeconds(1);
  // A second at half speed is 0.5 of scaled time, which brings one more tick.
  EXPECT_EQ(ticks, 3);
  probe->node->SetActive(false);
  probe->node->SetActive(true);
  RunSeconds(2);
  // Switching the node off ended the routine for good; had it resumed, the 1 scaled second here
  // would have brought two more ticks.
  EXPECT_EQ(ticks, 3);
}

// Routines that end make room in the scheduler's lists; the others keep their own waits.
TEST_F(SceneTest, RoutinesKeepTheirOwnPaceAsOthersEnd) {
  const Ref<Probe> probe = Node::Create("Clock")->Add<Probe>();
  std::vector<std::string> ticks;
  // These start first and end after 0.1 s, leaving their places in front of the two that go on.
  for (int i = 0; i < 3; ++i) probe->StartRoutine(Probe::Step(0.1f));
  probe->StartRoutine(Probe::Repeat(0.5f, [&] { ticks.emplace_back("slow"); }));
  probe->StartRoutine(Probe::Repeat(0.2f, [&] { ticks.emplace_back("fast"); }));
  RunSeconds(1);
  // The fast one is due at 0.2, 0.4, 0.6, 0.8 and 1, the slow one at 0.5 and 1. At 1 both are due,
  // and the slow one, started earlier, goes first.
  EXPECT_THAT(ticks, ElementsAre("fast", "fast", "slow", "fast", "fast", "slow", "fast"));
  EXPECT_EQ(world.Get<Scheduler>().Count(), 2);
}

TEST_F(SceneTest, AnObjectMayEndItselfFromItsOwnRoutineOrTween) {
  const std::function<void(Probe&)> endings[] = {
      [](Probe& probe) { probe.node->DestroyNow(); }, [](Probe& probe) { probe.node->Destroy(); },
      [](Probe& probe) { probe.Destroy(); },          [](Probe& probe) { probe.node->SetActive(false); },
      [](Probe& probe) { probe.StopRoutine("own"); },
  };
  for (const auto& end : endings) {
    int calls = 0;
    const Ref<Probe> byRoutine = Node::Create("A")->Add<Probe>();
    // Counts before ending, because the probe may be gone once the ending returns.
    byRoutine->StartRoutine("own", Probe::Repeat(0, [&] { ++calls, end(*byRoutine); }));
    const Ref<Probe> byTween = Node::Create("B")->Add<Probe>();
    tween::MoveX(byTween, 1, 0.05f).OnComplete(byTween.Get(), [&] { ++calls, end(*byTween); });
    RunFrames(10);
    // One call from the routine and one from the tween; a routine that outlived its ending would
    // step again in the remaining frames.
    EXPECT_EQ(calls, 2);
  }
  EXPECT_EQ(world.Get<Scheduler>().Count(), 0);
}

TEST_F(SceneTest, AFaultEndsOneStepAndIsCounted) {
  const Ref<Probe> probe = Node::Create("Clumsy")->Add<Probe>();
  int ticks = 0;
  // The hand is unset, so using it throws. One fault in three frames shows that the routine is
  // ended and not tried again, while its neighbour ticks on.
  probe->StartRoutine(Probe::Repeat(0, [&] { probe->hand->Position(); }));
  probe->StartRoutine(Probe::Repeat(0, [&] { ++ticks; }));
  RunFrames(3);
  EXPECT_EQ(faults::Count(), 1);
  EXPECT_EQ(ticks, 3);
  faults::Reset();
}

TEST_F(SceneTest, ASceneGoesWithEverythingInFlightButNotWithWhatIsKept) {
  files.Write("Scenes/One.json", R"({"children": [{"name": "Kept"},
    {"name": "Busy", "components": {"Probe": {}, "Collider": {}}}, {"name": "Near", "components": {"Collider": {}}},
    {"components": {"Canvas": {}}, "children": [{"name": "Buy", "use": "Templates/ui/Button"}]}]})");
  files.Write("Scenes/Two.json", "{}");
  Scenes& scenes = Scenes::Current();
  scenes.LoadNow("One");
  const Ref<Node> kept = scenes.Find("Kept");
  kept->KeepAcrossScenes();
  const Ref<Probe> busy = scenes.FindFirst<Probe>();
  busy->StartRoutine(Probe::Repeat(0, [] {}));
  // The target is kept but the owner is not, so the tween must end with the owner and never call
  // back.
  tween::MoveX(kept, 5, 1).OnComplete(busy.Get(), [] { FAIL(); });
  // A contact stands, and a finger holds a button down.
  RunFrames(2);
  scenes.FindFirst<Button>()->onClick.Add(busy.Get(), [] { FAIL(); });
  Pointer::Current().Down(CanvasToScreen(scenes.FindFirst<Button>()->node->Get<Rect>()->CanvasCenter()));
  std::vector<std::string> gone;
  // Owned by the kept node, so the listener itself survives the unloading it reports.
  scenes.unloaded.Add(kept.Get(), [&](const std::string& name) { gone.push_back(name); });

  // Both loads wait for the coming frames and happen in this order: the first replaces the scene,
  // the second adds a fresh One beside it.
  scenes.Load("Two");
  scenes.Load("One", Scenes::Mode::Additive);
  RunFrames(2);
  EXPECT_THAT(scenes.Names(), ElementsAre("Two", "One"));
  scenes.Unload("One");
  // Longer than the tween's one second, so a callback that survived its owner would have failed
  // the test by now.
  RunSeconds(2);
  Pointer::Current().Up(CanvasToScreen(kZero));
  RunFrames(1);

  // Once when Two replaced it, once when the added copy was unloaded.
  EXPECT_THAT(gone, ElementsAre("One", "One"));
  EXPECT_FALSE(busy);
  // Only the kept node remains, Two being empty.
  EXPECT_EQ(scenes.CountNodes(), 1);
  EXPECT_EQ(tween::Count() + world.Get<Scheduler>().Count(), 0);
}

}  // namespace
}  // namespace engine
