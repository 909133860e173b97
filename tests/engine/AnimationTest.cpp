/*
 * Checks clip playback, and the animator that moves legs and arms apart, by running a small world
 * for a set time and then reading clip positions, bone places and state names. The fixtures make
 * their node from a JSON template first and look up its components in the members declared after
 * it, so the order of those members matters. Clip events arrive at a component on the same node,
 * which counts them and can act from inside the call.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Faults.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Sits on the same node as the ClipPlayer and is told of its events by name. The reaction runs
// after the count, so a test may even destroy the node in it.
struct EventCounter : Component {
  void ClipEvent(std::string_view name) override {
    ++counts[std::string(name)];
    if (reaction) reaction();
  }

  std::map<std::string, int> counts;
  std::function<void()> reaction;
};

class ClipPlayerTest : public support::WorldTest {
 protected:
  // Walk_01 lasts 1 s, and Attack_01 0.9 s.
  Ref<Node> walker = Make(R"({ "components": {
      "ModelRenderer": { "model": "Models/enemies/Walker_A" },
      "ClipPlayer": { "events": [{ "clip": "Attack_01", "time": 0.5, "name": "Hit" },
                                 { "clip": "Walk_01", "time": 0, "name": "Step" }] } } })");
  Ref<ClipPlayer> player = walker->Get<ClipPlayer>();
  Ref<ModelRenderer> renderer = walker->Get<ModelRenderer>();
  Ref<EventCounter> heard = walker->Add<EventCounter>();

  // Places the bones anew on each call, so it gives the pose of this moment without a frame being
  // drawn. Column 3 of a bone's matrix is its position.
  Vec3 Hand() const { return renderer->PlaceBones()[renderer->model->skeleton.Find("Hand_R")][3]; }
};

TEST_F(ClipPlayerTest, KeepsTimeAndRaisesEventsOncePerRound) {
  // Played backwards, a clip starts from its end: Attack_01 goes from 0.9 to 0.4 in 0.5 s and
  // passes its event at 0.5. Walk_01 run forwards for 2.5 s raises its event at 0, 1 and 2 s,
  // whereas at speed 0 it counts as playing but does not raise the event it stands on.
  const struct {
    const char* clip;
    Wrap wrap;
    float speed;
    double seconds;
    float position;
    bool playing;
    int events;
  } cases[] = {
      {"Attack_01", Wrap::Once, 1, 0.4, 0.4f, true, 0},  {"Attack_01", Wrap::Once, 2, 0.3, 0.6f, true, 1},
      {"Attack_01", Wrap::Once, 1, 3, 0.9f, false, 1},   {"Attack_01", Wrap::Once, -1, 0.5, 0.4f, true, 1},
      {"Attack_01", Wrap::Once, -1, 2, 0, false, 1},     {"Walk_01", Wrap::Loop, 1, 2.5, 0.5f, true, 3},
      {"Walk_01", Wrap::Loop, -1, 2.25, 0.75f, true, 3}, {"Walk_01", Wrap::Loop, 0, 1, 0, true, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.clip << " at " << test.speed << " for " << test.seconds);
    heard->counts.clear();
    player->wrap = test.wrap;
    player->SetSpeed(test.clip, test.speed);
    // The cases share one player, so this has to start a clip over even if it is the current one.
    // Otherwise the backward walk would set out from the 0.5 that the case before left behind.
    player->CrossFade(test.clip);
    RunSeconds(test.seconds);
    EXPECT_NEAR(player->Position(), test.position, 0.001f);
    EXPECT_EQ(player->IsPlaying(test.clip), test.playing);
    // Adding both names also catches a stray event from the clip being left. A name that was not
    // heard reads as 0.
    EXPECT_EQ(heard->counts["Hit"] + heard->counts["Step"], test.events);
  }
}

TEST_F(ClipPlayerTest, FollowsTheTimeScaleUnlessOnRealTime) {
  player->Play("Walk_01", 0.1f);
  Time::SetScale(0.2f);
  RunSeconds(1);
  // One second at scale 0.2 adds 0.2 to the start at 0.1. On real time the scale drops out, and
  // half a second adds the whole 0.5.
  EXPECT_NEAR(player->Position(), 0.3f, 0.001f);
  player->realTime = true;
  RunSeconds(0.5);
  EXPECT_NEAR(player->Position(), 0.8f, 0.001f);
}

TEST_F(ClipPlayerTest, CrossFadesWithoutAJumpAndIgnoresMissingClips) {
  // Speed 0 holds the clip at 0.35 s, so the fade below has a fixed pose to arrive at.
  player->SetSpeed("Attack_01", 0);
  player->Play("Attack_01", 0.35f);
  const Vec3 raised = Hand();
  player->Play("Walk_01");
  RunFrames(5);
  const Vec3 walking = Hand();
  ASSERT_GT(glm::distance(raised, walking), 0.3f);

  player->CrossFade("Attack_01", 0.35f);
  // This call must leave the fade just begun running, or the hand would not reach the raised pose
  // below.
  player->CrossFade("");
  EXPECT_LT(glm::distance(Hand(), walking), 0.001f);
  RunSeconds(ClipPlayer::kFadeSeconds / 2);
  EXPECT_GT(glm::distance(Hand(), raised), 0.05f);
  RunSeconds(ClipPlayer::kFadeSeconds);
  EXPECT_LT(glm::distance(Hand(), raised), 0.001f);
}

TEST_F(ClipPlayerTest, CarriesOnInASwappedModelAndSurvivesItsOwnEvent) {
  // The event at 0.5 s falls after the swap at 0.4 s. Were the clip to start over in the new
  // model, it would only get to 0.2 s and the walker would live on.
  heard->reaction = [&] { walker->DestroyNow(); };
  player->Play("Attack_01");
  RunSeconds(0.4);
  renderer->model = assets::Load<Model>("Models/enemies/Walker_B");
  RunSeconds(0.2);
  EXPECT_FALSE(walker);
}

TEST_F(ClipPlayerTest, NamesWhatIsWrongWithATemplate) {
  files.Write("Broken.glb", "not a model");
  const std::pair<std::string, const char*> cases[] = {
      {R"("ModelRenderer": { "model": "Broken" })", "Broken.glb"},
      {R"("ModelRenderer": { "model": "Models/enemies/Giant" }, "ClipPlayer": { "clip": "Dance" })", "Dance"},
      {R"("ModelRenderer": { "model": "Models/enemies/Giant" },
          "ClipPlayer": { "events": [{ "clip": "Walk", "time": 9, "name": "Late" }] })",
       "Late"},
      {R"("BoneAttachment": { "bone": "Tail" })", "Tail"},
  };
  for (const auto& test : cases) {
    // Each fragment is completed to a whole template here, and making it must throw with the
    // culprit's name in the message.
    EXPECT_THAT([&] { Make(R"({ "components": {)" + test.first + "} }"); },
                ThrowsMessage<FatalError>(HasSubstr(test.second)));
  }
}

class SoldierAnimatorTest : public support::WorldTest {
 protected:
  Ref<Node> soldier = Make(R"({
      "components": { "ModelRenderer": { "model": "Models/fighters/Soldier" },
                      "Animator": { "controller": "Animators/Soldier" } },
      "children": [{ "name": "Gun", "components": { "BoneAttachment": { "bone": "Gun" } } }] })");
  Ref<Animator> animator = soldier->Get<Animator>();
};

TEST_F(SoldierAnimatorTest, GoesThroughABattle) {
  // Flags keep their values from step to step. Attack set and cleared before any time runs must
  // still fire once, and a weapon swap outlasts its CutGun flag: it still runs after 1.1 s and is
  // over by 1.3 s.
  const struct {
    std::vector<std::pair<const char*, bool>> flags;
    double seconds;
    const char* legs;
    const char* arms;
  } steps[] = {
      {{}, 1, "Run", "Carry"},
      {{{"Normal", false}}, 0.5, "Walk", "Aim"},
      {{{"Attack", true}, {"Attack", false}}, 0.2, "Walk", "Fire"},
      {{}, 0.1, "Walk", "Aim"},
      {{{"Attack", true}}, 1, "Walk", "Fire"},
      {{{"Attack", false}, {"RPG", true}, {"CutGun", true}}, 0.1, "Walk", "Swap"},
      {{{"CutGun", false}}, 1, "Walk", "Swap"},
      {{}, 0.2, "Walk", "AimRPG"},
      {{{"Normal", true}}, 0.2, "Run", "Carry"},
      {{{"Idle", true}}, 0.2, "Idle", "Carry"},
  };
  for (const auto& step : steps) {
    for (const auto& [name, on] : step.flags) animator->SetFlag(name, on);
    RunSeconds(step.seconds);
    EXPECT_EQ(animator->State(0), step.legs) << "step " << &step - steps;
    EXPECT_EQ(animator->State(1), step.arms) << "step " << &step - steps;
  }
  EXPECT_THROW(animator->SetFlag("Atack", true), std::invalid_argument);
}

TEST_F(SoldierAnimatorTest, AimsTheAttachedGunWithoutBeingDrawnWhileTheLegsWalk) {
  const Ref<ModelRenderer> renderer = soldier->Get<ModelRenderer>();
  const auto foot = [&] { return Vec3(renderer->PlaceBones()[renderer->model->skeleton.Find("Foot_L")][3]); };
  animator->SetFlag("Normal", false);
  animator->SetFlag("HMG", true);
  RunSeconds(1);
  // The heavy gun is held low and on his right.
  const Vec3 muzzle = soldier->Find("Gun")->ToWorld({0, -0.079f, 1.411f});
  EXPECT_LT(glm::distance(muzzle, Vec3(0.32f, 0.661f, 1.511f)), 0.15f);

  // The legs must keep stepping while the arms hold their aim.
  const Vec3 before = foot();
  RunSeconds(0.2);
  EXPECT_GT(glm::distance(foot(), before), 0.05f);
}

}  // namespace
}  // namespace engine
