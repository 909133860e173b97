#pragma once

#include "engine/effects/Look.h"

namespace engine {

/// One flat picture in the scene, centred on its node and scaled with it: a marker on the ground, a glow, a bar.
class SpriteRenderer : public Renderer {
 public:
  Vec2 size{1};
  Color color{kWhite};
  /// How much of it shows, from the left.
  float fillAmount = 1;

  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;

 private:
  Look look_;
  /// Facing::Along points it the way of the node's +z.
  Facing facing_ = Facing::View;
  /// Degrees a second, in scaled time.
  float spin_ = 0;
  float framesPerSecond_ = 0;
};

}  // namespace engine
