#pragma once

#include <array>
#include <vector>

#include "engine/render/Lights.h"
#include "engine/render/Model.h"
#include "engine/render/Painter.h"

namespace engine {

class World;

/// Everything that one picture takes, in the order it is drawn. Recording it needs no graphics context, and nothing is
/// drawn until all is known, so that what turns out to be hidden costs next to nothing.
struct Frame {
  static constexpr int kLamps = 2;

  /// A point of view and its light.
  struct View {
    Mat4 worldToClip{1};
    /// The camera's position; or with w 0, the direction toward a camera that is infinitely far away.
    Vec4 eye{0, 0, -1, 0};
    Daylight daylight;
    std::array<const PointLight*, kLamps> lamps{};
    Vec3 fogColor{0};
    /// The fog at a depth is x * depth + y.
    Vec2 fogLine{0};
    float grayscale = 0;
    /// The camera's `upright`.
    float upright = 0;
    /// A translucent colour over all that this view shows, which is not drawn itself: rgb is the colour times its
    /// alpha, and a what it leaves of the colour beneath.
    Vec4 veil{0, 0, 0, 1};
  };

  struct MeshDraw {
    const Asset<Model>* model;
    const Mesh* mesh;
    int firstIndex;
    int indexCount;
    /// Where its vertices begin in `skinned`, if it is skinned.
    int firstSkinned;
    Mat4 localToWorld;
    const Material* material;
    const ShaderParameters* parameters;
    Color tint;
    Blend blend;
    float depth;
  };

  /// A run of `quadVertices` with one brush.
  struct Batch {
    const Texture* texture;
    const Material* material;
    ShaderParameters parameters;
    Blend blend;
    bool repeats;
    int firstVertex;
    int vertexCount;
  };

  /// Meshes and then quads, which hide each other by depth but lie wholly in front of the earlier passes.
  struct Pass {
    View view;
    std::optional<Bounds2> clip;
    std::vector<MeshDraw> meshes;
    std::vector<Batch> batches;
    /// The camera's view of the world, which comes first.
    bool scene = false;
  };

  /// Replaces the contents with what the world shows now. They point into the world, and are good until it changes.
  void Record(World& world, float pixelsPerUnit);
  /// Forgets what has been recorded, as something is about to hide it all.
  void Clear();
  /// Adds quads to the last pass.
  void AddQuads(const Brush& brush, std::span<const QuadVertex> vertices);
  /// Lays a veil over everything recorded so far, and the background.
  void Veil(Vec4 veil);

  /// What the screen is cleared to; none when the first quad covers it.
  std::optional<Vec3> background = Vec3(0);
  std::vector<Pass> passes;
  std::vector<QuadVertex> quadVertices;
  std::vector<MeshVertex> skinned;
};

}  // namespace engine
