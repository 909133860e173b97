#pragma once

#include <span>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class Data;

/// One picture, or the frames of one, on the sheet that all effects share so that they are drawn in few batches. A
/// file names it: "smoke".
class Cel {
 public:
  void Read(const Data& data);

  /// Null for a cel that was never named, which draws as plain colour.
  const Texture* Sheet() const { return sheet_.get(); }
  int FrameCount() const { return static_cast<int>(frames_.size()); }
  /// The texture coordinates of a frame. The numbers wrap around.
  Bounds2 Frame(int number) const { return At(number).uv; }
  /// The part of a frame that is not clear, in fractions from its top left.
  Bounds2 Ink(int number) const { return At(number).ink; }

 private:
  struct Picture {
    Bounds2 uv{Vec2(0), Vec2(1)};
    Bounds2 ink{Vec2(0), Vec2(1)};
  };

  const Picture& At(int number) const;

  Asset<Texture> sheet_;
  std::vector<Picture> frames_{Picture{}};
};

/// How an effect's quads are painted; what particles, ribbons and sprites have in common.
struct Look {
  /// Adds the three fields to those of the owner.
  void Describe(Fields& fields);
  void Submit(DrawList& list, std::span<const QuadVertex> vertices) const;

  Cel sprite;
  Blend blend = Blend::Alpha;
  /// Higher is painted later: marks on the ground are below 10, light is at 20.
  int order = 10;
};

/// Which way a flat picture is turned. `View` faces the viewer. `Along` points its right edge along a direction and
/// turns about that to face the viewer. `Ground` lies in the node's x-z plane, top toward +z; `Upright` stands in its
/// x-y plane.
NAMED_ENUM(Facing, View, Along, Ground, Upright);

/// A rectangle in the world.
struct Patch {
  /// One of unit size at the origin. `turn` is in degrees, anticlockwise; `along` counts for Facing::Along alone.
  static Patch Oriented(Facing facing, const DrawList& list, Quat rotation, Vec3 along, float turn);
  /// Slides toward the eye, looking the same from there, until no corner is under the ground.
  void ClearGround(const DrawList& list);
  void AppendTo(std::vector<QuadVertex>& vertices, Bounds2 uv, Color color) const;
  /// Leaves out the frame's clear margins, which cost as much to draw as the rest.
  void AppendTo(std::vector<QuadVertex>& vertices, const Cel& cel, int frame, Color color) const;

  Vec3 centre{0};
  /// The whole of its lower and left edges.
  Vec3 right{0};
  Vec3 up{0};
};

/// The unit vector across `direction` as the viewer sees it, to the direction's left.
Vec3 Across(const DrawList& list, Vec3 direction);

glm::u8vec4 Packed(Color color);

}  // namespace engine
