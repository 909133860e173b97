#pragma once

#include <glm/ext/vector_int4_sized.hpp>
#include <glm/ext/vector_uint4_sized.hpp>
#include <limits>
#include <span>

#include "engine/animation/Skeleton.h"
#include "engine/assets/Assets.h"

namespace engine {

/// A box along the axes, empty until it takes in a point.
struct Bounds3 {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  void TakeIn(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  Vec3 Centre() const { return (min + max) / 2.0f; }
  Vec3 Extents() const { return (max - min) / 2.0f; }
};

struct MeshVertex {
  /// The length of a packed normal.
  static constexpr float kUnit = 127;

  Vec3 position;
  glm::i8vec4 normal;
  /// As on screen. The alpha says whether light acts on it: 0 for what glows.
  glm::u8vec4 color;
};

/// The joints that move a vertex, the strongest first.
struct Influence {
  glm::u8vec4 joints;
  Vec4 weights;
};

/// Triangles that are drawn together, in the space of their model.
struct Mesh {
  /// A run of the indices that is culled by itself. A wide mesh is cut into several, from left to right.
  struct Strip {
    int first = 0;
    int count = 0;
    Bounds3 bounds;
  };
  struct Joint {
    int bone = 0;
    Mat4 inverseBind{1};
  };

  bool IsSkinned() const { return !joints.empty(); }
  /// Writes the vertices as they lie when the model's bones are placed so.
  void Skin(std::span<const Mat4> bones, std::span<MeshVertex> skinned) const;

  std::vector<MeshVertex> vertices;
  std::vector<std::uint16_t> indices;
  std::vector<Strip> strips;
  /// For a skinned mesh, with room for it to move.
  Bounds3 bounds;
  std::vector<Joint> joints;
  std::vector<Influence> influences;
};

/// A .glb file, turned left-handed: meshes with their colour in the vertices, and the bones and clips that move them.
/// Faces of the material "Glow" are unlit.
struct Model {
  static Asset<Model> Load(const std::string& path);

  /// Null if there is none of that name.
  const AnimationClip* FindClip(std::string_view name) const;

  std::vector<Mesh> meshes;
  Skeleton skeleton;
  std::vector<AnimationClip> clips;
};

}  // namespace engine
