/*
 * Moves and turns one node with tweens and sequences, lets exact amounts of time pass, and
 * compares its place with values worked out by hand. Further checks make sure that finished,
 * killed or ownerless tweens leave nothing running and call nothing back.
 */
#include "engine/tween/Tween.h"

#include "support/WorldTest.h"

namespace engine {
namespace {

class TweenTest : public support::WorldTest {
 protected:
  float XAfter(double seconds) {
    RunSeconds(seconds);
    return node->Position().x;
  }

  Ref<Node> node = Node::Create("Mover");
};

TEST_F(TweenTest, ReadsItsStartWhenItBeginsAndEasesOut) {
  tween::MoveX(node, 10, 1).Delay(0.5f);
  node->SetPosition({2, 0, 0});
  // After the 0.5 s delay the tween is halfway and starts from 2, not 0. The default easing has
  // covered 0.75 of the way there: 2 + 8 * 0.75 = 8.
  EXPECT_NEAR(XAfter(1), 8, 1e-3);
  EXPECT_EQ(XAfter(0.5), 10);
  EXPECT_EQ(tween::Count(), 0);
}

TEST_F(TweenTest, Loops) {
  const std::pair<Loop, float> cases[] = {{Loop::Restart, 1}, {Loop::Yoyo, 3}, {Loop::Incremental, 5}};
  for (const auto& [kind, expected] : cases) {
    node->SetPosition(kZero);
    tween::MoveX(node, 4, 1).Linear().Loops(kForever, kind);
    // A quarter into the second lap: from 0 again gives 1, backwards from 4 gives 3, onwards from
    // 4 gives 5.
    EXPECT_NEAR(XAfter(1.25), expected, 1e-3);
    // An endless tween would otherwise still move the node in the next case.
    tween::Kill(node);
  }
}

TEST_F(TweenTest, PausesGoesOnWhileItsTargetIsOffAndEndsSilentlyWithItsOwner) {
  const Tween move = tween::MoveX(node, 4, 1).Linear();
  EXPECT_NEAR(XAfter(0.25), 1, 1e-3);
  move.Pause();
  EXPECT_NEAR(XAfter(1), 1, 1e-3);
  move.Resume();
  node->SetActive(false);
  EXPECT_NEAR(XAfter(0.25), 2, 1e-3);
  node->SetActive(true);

  const Ref<Node> owner = Node::Create("Owner");
  tween::MoveY(node, 1, 0.5f).OnComplete(owner.Get(), [] { FAIL(); });
  owner->DestroyNow();
  EXPECT_EQ(XAfter(1), 4);
  // Ending with the owner leaves the target where it is instead of jumping to the end value.
  EXPECT_EQ(node->Position().y, 0);
  EXPECT_EQ(tween::Count(), 0);
}

TEST_F(TweenTest, OnlyRealTimePlaysWhileTimeStands) {
  Time::SetScale(0);
  tween::MoveX(node, 1, 0.1f);
  tween::MoveY(node, 1, 0.1f).RealTime();
  RunSeconds(1);
  EXPECT_EQ(node->Position(), Vec3(0, 1, 0));
}

TEST_F(TweenTest, ASequencePlaysItsStepsInOrderEvenWithinOneFrame) {
  std::string calls;
  Sequence(node)
      .AppendCall([&] { calls += "a"; })
      .Append(tween::MoveX(node, 2, 0.01f))
      .AppendInterval(-5)
      .AppendCall([&] { calls += node->Position().x == 2 ? "b" : "?"; })
      .Append(tween::MoveX(node, 4, 1).Linear())
      .Join(tween::MoveY(node, 1, 2))
      .InsertCall(0.005f, [&] { calls += "i"; })
      .OnComplete(node.Get(), [&] { calls += "z"; });
  EXPECT_NEAR(XAfter(0.5), 2.98, 1e-3);
  EXPECT_EQ(calls, "aib");
  // The joined move starts at 0.01 and lasts 2 s, so the sequence completes at 2.01, a second
  // after x has arrived.
  EXPECT_EQ(XAfter(1.6), 4);
  EXPECT_EQ(calls, "aibz");
}

TEST_F(TweenTest, ASequenceKilledFromInsideGoesNoFurther) {
  const Sequence sequence(node);
  // Both calls are due at time 0, so the kill must take effect between two steps of the same
  // frame.
  sequence.AppendCall([&] { sequence.Kill(); }).AppendCall([] { FAIL(); }).OnComplete(node.Get(), [] { FAIL(); });
  RunFrames(2);
  EXPECT_FALSE(sequence.IsAlive());
}

TEST_F(TweenTest, ALoopingSequenceRepeatsItsCallsAndMotion) {
  int calls = 0;
  Sequence(node)
      .Append(tween::MoveX(node, 1, 0.5f).Linear())
      .AppendCall([&] { ++calls; })
      .AppendInterval(0.5f)
      .Loops(3);
  // A lap lasts 1 s with its pause, so 1.25 is 0.25 into the second lap and halfway through its
  // motion.
  EXPECT_NEAR(XAfter(1.25), 0.5, 1e-3);
  RunSeconds(5);
  EXPECT_EQ(calls, 3);
}

TEST_F(TweenTest, TurnsTheShortWayAndShakesBackToRest) {
  tween::Rotate(node, {0, 350, 0}, 1).Linear();
  RunSeconds(0.5);
  // From 0 to 350 the short way is 10 degrees backwards, and half of that is -5, read as 355.
  EXPECT_NEAR(node->Euler().y, 355, 1e-2);
  tween::ShakePosition(node, 1, {});
  RunSeconds(0.1);
  EXPECT_NE(node->Position(), kZero);
  RunSeconds(1);
  EXPECT_EQ(node->Position(), kZero);
}

}  // namespace
}  // namespace engine
