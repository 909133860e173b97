/*
 * Moves colliders about, runs single physics steps and compares the contacts reported, as short
 * strings in one shared log, with what is expected. Most tests spell out the strings and their
 * order; two others move a crowd at random and check the engine against a plain test of all pairs.
 * Taking a step also empties the log, so its result holds only the news of that step. Rays are
 * cast into the same worlds and must see changes without waiting for a step.
 */
#include <fmt/core.h>

#include <map>
#include <set>

#include "engine/physics/Rays.h"
#include "engine/scene/Scenes.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down its contacts, as "own>other" on entering and "own<other" on leaving.
class Feeler : public Component {
 public:
  // Has to be set before the first contact, as it is used unchecked.
  std::vector<std::string>* log = nullptr;
  std::function<void(Collider&)> onEnter;

  void ContactEntered(Collider& other) override {
    log->push_back(node->name + ">" + other.node->name);
    // Comes last, because the callback may destroy this component or the other one.
    if (onEnter) onEnter(other);
  }
  void ContactLeft(Collider& other) override { log->push_back(node->name + "<" + other.node->name); }
};

class PhysicsTest : public support::WorldTest {
 protected:
  Ref<Node> Put(const std::string& name, Vec3 position, const std::string& collider = "{}") {
    const Ref<Node> node = Make(R"({"components": {"Collider": )" + collider + "}}");
    // The tag is what a collider's "touches" list is matched against, so by default a node can be
    // looked for by its name.
    node->name = node->tag = name;
    node->SetPosition(position);
    // All feelers share the fixture's log, which makes the order between nodes visible.
    node->Add<Feeler>()->log = &log;
    return node;
  }

  /// What one more physics step reports.
  std::vector<std::string> Step() {
    world.Frame(Time::kPhysicsStep);
    return std::exchange(log, {});
  }

  /// Steps once, follows the news in `touching` ("own>other", for each side), and checks it against every pair of a
  /// crowd of boxes on the ground that touch where `meet` lets them.
  void StepAndCompare(const std::vector<Ref<Node>>& crowd, std::set<std::string>& touching,
                      const std::function<bool(const Node&, const Node&)>& meet) {
    for (std::string event : Step()) {
      const std::size_t leaving = event.find('<');
      // Entering must add a new pair and leaving must remove a known one, so a repeated or
      // unannounced report fails. "b<c" is turned into "b>c" first, the form in which the pair is
      // kept.
      ASSERT_TRUE(leaving == event.npos ? touching.insert(event).second
                                        : touching.erase(event.replace(leaving, 1, ">")));
    }
    for (const Ref<Node>& a : crowd) {
      for (const Ref<Node>& b : crowd) {
        // Distance between the centres less half of both sizes, negative where the boxes overlap
        // on that axis. Sizes 1 and 2 reach 1.5: centres 1.2 apart in x and 0.3 in z give -0.3 and
        // -1.2, and the larger, -0.3, means they touch.
        const Vec3 gap =
            glm::abs(a->Position() - b->Position()) - (a->Get<Collider>()->size + b->Get<Collider>()->size) / 2.0f;
        const float apart = std::max(gap.x, gap.z);
        // Boxes that barely touch or barely miss are passed over, since rounding may decide them
        // either way. A NaN gap gets past this check and then counts as not touching.
        if (a == b || std::abs(apart) < 1e-3f) continue;
        ASSERT_EQ(touching.contains(a->name + ">" + b->name), meet(*a, *b) && apart < 0) << a->name << " " << b->name;
      }
    }
  }

  std::vector<std::string> log;
};

TEST_F(PhysicsTest, ReportsEnteringAndLeavingOnceToBothSidesOldestFirst) {
  Put("a", {0.8f, 0, 0});
  Put("b", {-0.8f, 0, 0});
  const Ref<Node> c = Put("c", {0, 0, 5});
  EXPECT_THAT(Step(), IsEmpty());
  c->SetPosition(kZero);
  // The box is 1 wide, so c at 0 reaches both neighbours at 0.8, which are 1.6 apart and miss each
  // other. The older collider's pair comes first, and within a pair the older side.
  EXPECT_THAT(Step(), ElementsAre("a>c", "c>a", "b>c", "c>b"));
  EXPECT_THAT(Step(), IsEmpty());
  c->SetPosition({0.5f, 0, 0});
  EXPECT_THAT(Step(), ElementsAre("b<c", "c<b"));
}

TEST_F(PhysicsTest, ADisabledColliderLeavesSilentlyAndEntersAfresh) {
  Put("a", kZero);
  const Ref<Node> b = Put("b", kZero);
  Step();
  b->Get<Collider>()->SetEnabled(false);
  // Switching off reports no leaving, so whoever keeps a list of contacts has to drop them itself.
  EXPECT_THAT(Step(), IsEmpty());
  b->Get<Collider>()->SetEnabled(true);
  EXPECT_THAT(Step(), ElementsAre("a>b", "b>a"));
  // As when a pool hands an object out again between two steps.
  b->SetActive(false);
  b->SetActive(true);
  EXPECT_THAT(Step(), ElementsAre("a>b", "b>a"));
}

TEST_F(PhysicsTest, ShapesFollowTheirNodes) {
  const std::string sphere = R"({"shape": "Sphere", "radius": 1})";
  const std::string capsule = R"({"shape": "Capsule", "radius": 0.5, "height": 4, "axis": "Z"})";
  // The surface is how far the shape reaches from the node along the direction outwards. A box 2
  // wide centred on 1 ends at 2, or at 6 under scale 3, and a negative scale mirrors it. A sphere
  // takes its largest scale without the sign, so -2 gives radius 2. A capsule scaled by 2 across
  // its axis grows from radius 0.5 to 1.
  const struct {
    std::string collider;
    Vec3 scale, euler, outwards;
    float surface;
  } cases[] = {
      {R"({"size": [2, 1, 1], "centre": [1, 0, 0]})", {3, 1, 1}, kZero, kRight, 6},
      {R"({"size": [2, 1, 1], "centre": [1, 0, 0]})", {-3, 1, 1}, kZero, -kRight, 6},
      {R"({"size": [2, 2, 2]})", kOne, {0, 45, 0}, Normalized({1, 0, 1}), 1},
      {R"({"size": [4, 4, 4]})", {1, 0, 1}, kZero, kRight, 2},
      {R"({"size": [200, 1, 200]})", kOne, kZero, kUp, 0.5f},
      {sphere, {1, -2, 1}, kZero, Normalized(kOne), 2},
      {sphere, kZero, kZero, kUp, 0},
      {capsule, kOne, {0, 90, 0}, kRight, 2},
      {capsule, {2, 1, 1}, kZero, Normalized({1, 1, 0}), 1},
  };
  for (const auto& [collider, scale, euler, outwards, surface] : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", collider, surface));
    const Ref<Node> shape = Put("shape", kZero, collider);
    shape->SetLocalScale(scale);
    shape->SetEuler(euler);
    // No step has run since the node was scaled and turned, so the ray has to see its new shape at
    // once.
    EXPECT_NEAR(Raycast(outwards * 50.0f, -outwards).value().distance, 50 - surface, 0.01);
    // The ball's radius is 1, so its centre touches at surface + 1. A hundredth to either side
    // must decide between no contact and one report for each of the two.
    const Ref<Node> ball = Put("ball", outwards * (surface + 1.01f), sphere);
    EXPECT_THAT(Step(), IsEmpty());
    ball->SetPosition(outwards * (surface + 0.99f));
    EXPECT_EQ(Step().size(), 2);
    shape->DestroyNow();
    ball->DestroyNow();
  }
}

TEST_F(PhysicsTest, AgreesWithBruteForceInAMovingCrowd) {
  Random random(1);
  std::vector<Ref<Node>> crowd;
  for (int i = 0; i < 60; ++i) crowd.push_back(Put(std::to_string(i), kZero, i % 2 ? "{}" : R"({"size": 2})"));
  // A position that is not a number stays so however the node is moved. It must touch nothing and
  // not upset the others.
  crowd[7]->SetPosition(Vec3(std::numeric_limits<float>::quiet_NaN()));
  std::set<std::string> touching;
  for (int step = 0; step < 100; ++step) {
    for (const Ref<Node>& node : crowd) node->Move({random.Range(-0.7f, 0.7f), 0, random.Range(-0.7f, 0.7f)});
    StepAndCompare(crowd, touching, [](const Node&, const Node&) { return true; });
    // A failed ASSERT only leaves the helper, so the loop has to be ended here.
    if (HasFatalFailure()) return;
  }
}

// Three kinds that look for each other unevenly, a crowd that drifts along one axis and then another, and colliders
// that go and come back, a few at a time and in bursts.
TEST_F(PhysicsTest, AgreesWithBruteForceAsKindsMixAndCollidersComeAndGo) {
  // "a" looks for "b", "b" for nobody, and "c", with null, for everyone. One side looking is
  // enough: a and b meet, as does c with any of them, but a pair of a's or of b's does not.
  const std::map<std::string, std::string> looks{{"a", R"(["b"])"}, {"b", "[]"}, {"c", "null"}};
  const auto looksFor = [](const Node& a, const Node& b) { return a.tag == "c" || (a.tag == "a" && b.tag == "b"); };
  Random random(2);
  std::vector<Ref<Node>> crowd;
  for (int i = 0; i < 90; ++i) {
    const std::string tag(1, static_cast<char>('a' + i % 3));
    const std::string size = i % 2 ? "1" : "2";
    const Ref<Node> node =
        Put(std::to_string(i), kZero, R"({"size": )" + size + R"(, "touches": )" + looks.at(tag) + "}");
    // Replaces the tag that Put took from the name, while the unique name goes on identifying the
    // node in the log.
    node->tag = tag;
    crowd.push_back(node);
  }
  std::set<std::string> touching;
  for (int step = 0; step < 120; ++step) {
    const Vec3 drift = step < 60 ? Vec3(0.3f, 0, 0) : Vec3(0, 0, 0.6f);
    for (const Ref<Node>& node : crowd) {
      node->Move(drift * random.Range(-1.0f, 1.0f) + Vec3(random.Range(-0.5f, 0.5f), 0, random.Range(-0.5f, 0.5f)));
    }
    const int switches = step % 25 == 0 ? 20 : 3;
    for (int i = 0; i < switches; ++i) {
      const Ref<Node>& node = crowd[random.Range(0, static_cast<int>(crowd.size()))];
      // A node may be drawn twice in one step and go off and on again. Its pairs are struck out on
      // the way off, so the step must report them as entered afresh.
      node->SetActive(!node->IsActive());
      // Silently.
      if (!node->IsActive())
        std::erase_if(touching, [&](const std::string& pair) {
          // The ">" belongs to the match: without it, node 1 would also strike out the pairs of 11
          // and 21.
          return pair.starts_with(node->name + ">") || pair.ends_with(">" + node->name);
        });
    }
    StepAndCompare(crowd, touching, [&](const Node& a, const Node& b) {
      return a.IsActive() && b.IsActive() && (looksFor(a, b) || looksFor(b, a));
    });
    if (HasFatalFailure()) return;
  }
}

TEST_F(PhysicsTest, OnlyThoseLookedForMakeContact) {
  Put("zombie", kZero, R"({"touches": ["hero"]})");
  const Ref<Node> other = Put("zombie", kZero, R"({"touches": []})");
  EXPECT_THAT(Step(), IsEmpty());
  // Nothing moves here, so the new tag alone has to bring about the contact. The other side hears
  // of it too, though it looks for nobody.
  other->tag = other->name = "hero";
  EXPECT_THAT(Step(), ElementsAre("zombie>hero", "hero>zombie"));
}

TEST_F(PhysicsTest, ABodyHearsItsLimbsWhichDoNotTouchEachOther) {
  const Ref<Node> body = Make(R"({"name": "body", "components": {"Body": {}}})");
  body->Add<Feeler>()->log = &log;
  Put("arm", kZero)->SetParent(body);
  Put("leg", {0.9f, 0, 0})->SetParent(body);
  Put("wall", {-0.9f, 0, 0});
  // Arm and leg overlap but share a body, so they stay silent. The wall reaches only the arm: the
  // body is told of the contact as well, yet the wall hears of the arm alone.
  EXPECT_THAT(Step(), ElementsAre("arm>wall", "body>wall", "wall>arm"));
}

// The owner found for the sweep must follow a collider into a body and out again.
TEST_F(PhysicsTest, AColliderThatJoinsABodyStopsTouchingItsLimbs) {
  const Ref<Node> body = Make(R"({"name": "body", "components": {"Body": {}}})");
  Put("arm", kZero)->SetParent(body);
  const Ref<Node> stray = Put("stray", kZero);
  EXPECT_THAT(Step(), ElementsAre("arm>stray", "stray>arm"));
  stray->SetParent(body);
  EXPECT_THAT(Step(), ElementsAre("arm<stray", "stray<arm"));
  EXPECT_THAT(Step(), IsEmpty());
  stray->SetParent(nullptr);
  EXPECT_THAT(Step(), ElementsAre("arm>stray", "stray>arm"));
}

TEST_F(PhysicsTest, AnythingMayGoFromInsideAContact) {
  files.Write("Scenes/Empty.json", "{}");
  // All three nodes lie on one spot, and "a" acts on entering. A node switched off or destroyed
  // hears nothing more, and a destroyed one is not reported to its partner, while one merely
  // switched off still is. In the third and fourth cases "a" removes b and then c, so b and c
  // never meet. Loading a scene waits until the whole step has been reported.
  const struct {
    std::function<void(Node& own, Node& other)> act;
    std::vector<std::string> heard;
  } cases[] = {
      {[](Node& own, Node&) { own.SetActive(false); }, {"a>b", "b>a", "b>c", "c>b"}},
      {[](Node& own, Node&) { own.DestroyNow(); }, {"a>b", "b>c", "c>b"}},
      {[](Node&, Node& other) { other.SetActive(false); }, {"a>b", "a>c"}},
      {[](Node&, Node& other) { other.DestroyNow(); }, {"a>b", "a>c"}},
      {[](Node&, Node&) { Scenes::Current().Load("Empty"); }, {"a>b", "b>a", "a>c", "c>a", "b>c", "c>b"}},
  };
  for (const auto& test : cases) {
    // Clears away the nodes of the case before.
    Scenes::Current().LoadNow("Empty");
    const Ref<Node> a = Put("a", kZero);
    a->Get<Feeler>()->onEnter = [&](Collider& other) { test.act(*a, *other.node); };
    Put("b", kZero);
    Put("c", kZero);
    EXPECT_EQ(Step(), test.heard);
    EXPECT_THAT(Step(), IsEmpty());
  }
  EXPECT_THAT(RaycastAll(kBack, kForward), IsEmpty()) << "the scene went with its contacts standing";
}

TEST_F(PhysicsTest, RaysSeeThePresentNearestFirst) {
  const auto hit = [](float length, LayerMask layers) {
    std::string names;
    // The direction is three times too long on purpose: lengths must still count in world units.
    // Length 29 then stops short of c, whose near face is at 29.5.
    for (const RayHit& found : RaycastAll(kZero, kForward * 3.0f, length, layers)) names += found.collider->node->name;
    return names;
  };
  Put("c", {0, 0, 30})->layer = 9;
  const Ref<Node> b = Put("b", {5, 0, 10});
  Put("a", kZero);
  Put("behind", {0, 0, -3});
  // Off by 0.4 on two axes, the sphere's centre is 0.57 from the ray, which must pass it by.
  Put("aside", {0.4f, 0.4f, 5}, R"({"shape": "Sphere"})");
  Step();
  EXPECT_EQ(hit(kEndlessRay, kAllLayers), "ac");
  // Moved without a step, b must be found in its new place straight away.
  b->SetPosition({0, 0, 10});
  EXPECT_EQ(hit(kEndlessRay, kAllLayers), "abc");
  EXPECT_EQ(hit(29, kAllLayers), "ab");
  EXPECT_EQ(hit(60, 1 << 9), "c");
  // A single ray skips the collider it starts in, though the list above includes it: the hit is
  // the near face of b, not "a". With b gone, c lies beyond the 20 allowed.
  EXPECT_NEAR(Raycast(kZero, kForward).value().point.z, 9.5, 1e-3);
  b->SetActive(false);
  EXPECT_FALSE(Raycast(kZero, kForward, 20));
}

}  // namespace
}  // namespace engine
