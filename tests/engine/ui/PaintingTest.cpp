/*
 * Paints a canvas into a recorder instead of onto a screen, then checks how many batches the quads
 * need and which area they cover. Each call of Paint builds the interface afresh and starts a new
 * recorder.
 */
#include "InterfaceTest.h"

namespace engine {
namespace {

/// Keeps the outline of what is painted, and counts the batches that it would take.
struct RecordingPainter final : Painter {
  void Quads(const Brush& brush, std::span<const QuadVertex> vertices) override {
    // Quads that repeat the last brush join its batch. Going A, A, B, A makes three batches, so
    // the order of painting matters as well as the number of brushes.
    if (std::exchange(last, brush) != brush) ++batches;
    for (const QuadVertex& vertex : vertices) {
      painted = {glm::min(painted.min, Vec2(vertex.position)), glm::max(painted.max, Vec2(vertex.position))};
    }
  }
  // Clips are ignored, so the recorded outline includes what a clip would cut away.
  void Clip(std::optional<Bounds2>) override {}
  void Models(Node&, float) override {}
  float PixelsPerUnit() const override { return 1; }

  Brush last;
  int batches = 0;
  // Starts inside out, so that the first vertex replaces both corners.
  Bounds2 painted{kCanvasSize, -kCanvasSize};
};

class PaintingTest : public InterfaceTest {
 protected:
  RecordingPainter Paint(const std::string& children) {
    Build(children);
    RecordingPainter painter;
    canvas->Get<Canvas>()->Paint(painter);
    return painter;
  }
};

TEST_F(PaintingTest, SpritesAndTypeInBothLanguagesShareOneBatch) {
  const RecordingPainter painter = Paint(R"({"use": "Templates/ui/Bar"}, {"use": "Templates/ui/VideoButton",
      "override": {"Label": {"components": {"Text": {"text": "x2 奖励"}}}}})");
  EXPECT_EQ(painter.batches, 1);
}

TEST_F(PaintingTest, AClearGroupPaintsNothing) {
  EXPECT_EQ(Paint(R"({"use": "Templates/ui/PopUp", "components": {"CanvasGroup": {"alpha": 0}}})").batches, 0);
}

TEST_F(PaintingTest, AFillCoversItsShareOfTheRect) {
  // The rect reaches from -100 to 100 both ways. A quarter is a strip 50 deep for the straight
  // directions, and for the round ones the quadrant beside twelve o'clock.
  const std::pair<std::string, Bounds2> kCases[] = {{"Right", {{-100, -100}, {-50, 100}}},
                                                    {"Down", {{-100, 50}, {100, 100}}},
                                                    {"Clockwise", {{0, 0}, {100, 100}}},
                                                    {"Anticlockwise", {{-100, 0}, {0, 100}}}};
  for (const auto& [direction, expected] : kCases) {
    const Bounds2 painted =
        Paint(R"({"rect": {"size": 200}, "components": {"Image": {"fill": 0.25, "fillDirection": ")" + direction +
              "\"}}}")
            .painted;
    EXPECT_LT(glm::distance(painted.min, expected.min) + glm::distance(painted.max, expected.max), 0.01f) << direction;
  }
}

}  // namespace
}  // namespace engine
