/*
 * Runs particles, trails, lines and sprites for a known time, then has them draw into a list that
 * keeps the corners of their quads. The tests count those quads and measure their bounds instead
 * of looking at pixels. Drawing happens once, when the list is constructed, so a list shows the
 * moment it was made and a later moment needs a new one.
 */
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Ribbons.h"
#include "engine/effects/SpriteRenderer.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

/// Keeps the quads instead of drawing them.
struct Recording final : DrawList {
  // The view is set before anything draws, since quads may be turned towards it. It looks down at
  // 45 degrees, with x running across the picture.
  explicit Recording(Node& root) {
    forward = Normalized({0, -1, 1});
    up = Normalized({0, 1, 1});
    for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>()) renderer->Draw(*this);
  }
  bool Sees(Vec3, float) const override { return true; }
  void Quads(const Brush&, int, std::span<const QuadVertex> quads) override {
    for (const QuadVertex& vertex : quads) {
      corners.push_back(vertex.position);
      low = glm::min(low, vertex.position);
      high = glm::max(high, vertex.position);
    }
  }
  std::size_t Count() const { return corners.size() / 4; }

  std::vector<Vec3> corners;
  // The bounds start inside out, so the first corner sets both. With no quads they stay that way
  // and mean nothing.
  Vec3 low{1e9f};
  Vec3 high{-1e9f};
};

class EffectsTest : public support::WorldTest {
 protected:
  Ref<ParticleSystem> Particles(const std::string& fields) {
    return Make(R"({"components": {"ParticleSystem": {)" + fields + "}}}")->Get<ParticleSystem>();
  }
};

TEST_F(EffectsTest, ABurstComesOnceWhereItWasPutAndEndsWithoutBeingDrawn) {
  const Ref<ParticleSystem> blast =
      Particles(R"("emitters": {"a": {"burst": 5, "life": 0.5, "worldSpace": true, "size": 2, "speed": 4}})");
  blast->node->SetPosition({10, 0, 0});
  blast->Play();
  RunFrames(1);
  // In world space the particles must stay at x = 10 when their node leaves; half the size of 2
  // puts the left edge at 9. After 15 frames, or 0.25 s, speed 4 has raised them by 1.
  blast->node->SetPosition(kZero);
  RunFrames(14);
  const Recording seen(*blast->node);
  EXPECT_EQ(seen.Count(), 5u);
  EXPECT_NEAR(seen.low.x, 9, 1e-3);
  EXPECT_NEAR((seen.low.y + seen.high.y) / 2, 1, 1e-3);
  RunSeconds(0.3);
  EXPECT_FALSE(blast->IsPlaying());
}

TEST_F(EffectsTest, AStreamKeepsItsRateAndDiesOutWhenStopped) {
  const Ref<ParticleSystem> stream =
      Particles(R"("looping": true, "duration": 0.3, "emitters": {"a": {"rate": 10, "life": 1}})");
  RunSeconds(2.05);
  // A steady stream holds rate × life particles, here 10 × 1. The odd 0.05 s keeps the count clear
  // of the instant at which one is born and another dies.
  EXPECT_EQ(Recording(*stream->node).Count(), 10u);
  stream->SetEmissionRate(130);
  RunSeconds(2);
  // Two seconds outlast the life of 1 s, so none from the old rate remain. Half a life after the
  // stop, half of the 130 are left.
  EXPECT_NEAR(Recording(*stream->node).Count(), 130, 1);
  stream->Stop();
  RunSeconds(0.5);
  EXPECT_NEAR(Recording(*stream->node).Count(), 65, 1);
  RunSeconds(0.6);
  EXPECT_FALSE(stream->IsPlaying());
}

TEST_F(EffectsTest, APauseHoldsAllButRealTimeAndSimulatedSystems) {
  const std::string burst = R"("emitters": {"a": {"burst": 1, "life": 0.5}})";
  const Ref<ParticleSystem> scaled = Particles(burst);
  const Ref<ParticleSystem> real = Particles(R"("realTime": true, )" + burst);
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_TRUE(scaled->IsPlaying());
  EXPECT_FALSE(real->IsPlaying());
  // Simulating by hand ignores the scale of 0, and 0.6 s outlasts the life of 0.5 s.
  scaled->Simulate(0.6f);
  EXPECT_FALSE(scaled->IsPlaying());
}

TEST_F(EffectsTest, ATrailShowsItsTimeOfTheWayAndIsNotDraggedAcrossAReuse) {
  const Ref<Node> bullet = Make(R"({"components": {"TrailRenderer": {"time": 0.01}}})");
  bullet->Get<TrailRenderer>()->Clear();
  bullet->Move({0, 0, 5});
  RunFrames(1);
  // A frame lasts 1/60 s, so 0.01 s is 0.6 of it and covers 3 of the 5 units moved: the trail
  // reaches from 5 back to 2.
  EXPECT_NEAR(Recording(*bullet).low.z, 2, 1e-3);
  bullet->SetActive(false);
  bullet->SetPosition({0, 0, -40});
  bullet->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(Recording(*bullet).Count(), 0u);
}

TEST_F(EffectsTest, ALinesPictureIsCutWhereItRepeats) {
  const Ref<Node> line = Make(R"({"components": {"LineRenderer":
      {"points": [[0, 0, 0], [0, 0, 0], [6, 0, 0]], "repeat": 2, "textureOffset": [-0.5, 0]}}})");
  const Recording seen(*line);
  // The picture is 2 long and shifted by half of itself, so the cuts fall at 1, 3 and 5 and make
  // four pieces of the 6 units. The doubled first point must add none.
  ASSERT_EQ(seen.Count(), 4u);
  EXPECT_NEAR(seen.corners[2].x, 1, 1e-4);
  EXPECT_NEAR(seen.high.x, 6, 1e-4);
}

TEST_F(EffectsTest, ABarFillsFromItsLeftEdge) {
  const Recording seen(
      *Make(R"({"scale": 2, "components": {"SpriteRenderer": {"size": [4, 1], "fillAmount": 0.25}}})"));
  // Size 4 at scale 2 spans -4 to 4, and a quarter of those 8 units ends at -2.
  EXPECT_FLOAT_EQ(seen.low.x, -4);
  EXPECT_FLOAT_EQ(seen.high.x, -2);
}

TEST_F(EffectsTest, EveryShippedEffectLoadsAndShowsSomething) {
  for (const char* folder : {"Templates/effects", "Templates/blood", "Templates/fx"}) {
    for (const std::string& path : assets::FindAll(folder, ".json")) {
      const Template effect = LoadTemplate(path);
      const std::vector<Ref<ParticleSystem>> systems = effect->GetAllInChildren<ParticleSystem>();
      if (systems.empty()) continue;
      const Ref<Node> shown = effect->Clone();
      for (const Ref<ParticleSystem>& system : shown->GetAllInChildren<ParticleSystem>()) {
        system->Play();
        // The loop already visits the systems below this one, so each is moved on alone; otherwise
        // nested ones would advance more than once.
        system->Simulate(0.05f, ParticleSystem::Reach::Alone);
      }
      EXPECT_GT(Recording(*shown).Count(), 0u) << path;
    }
  }
}

}  // namespace
}  // namespace engine
