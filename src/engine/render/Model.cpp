/*
 * Bends a mesh's vertices to a set of placed bones on the CPU, and looks up clips by name.
 */
#include "engine/render/Model.h"

#include <algorithm>

namespace engine {

void Mesh::Skin(std::span<const Mat4> bones, std::span<MeshVertex> skinned) const {
  std::vector<Mat4> palette;
  palette.reserve(joints.size());
  // The inverse bind takes a vertex into its bone's space, and the bone then carries it to where
  // it lies now.
  for (const Joint& joint : joints) palette.push_back(bones[joint.bone] * joint.inverseBind);

  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const MeshVertex& vertex = vertices[i];
    const Influence& influence = influences[i];
    Vec4 position(0);
    // Weights are sorted in descending order, so the first zero ends the sum.
    for (int k = 0; k < 4 && influence.weights[k] > 0; ++k) {
      position += palette[influence.joints[k]] * Vec4(vertex.position, 1) * influence.weights[k];
    }
    // The strongest joint alone turns the normal, which nobody can tell at the size of a character.
    const Vec4 normal = palette[influence.joints[0]] * Vec4(vertex.normal);
    // A bone that scales could push the normal past what a signed byte holds.
    skinned[i] = {position, glm::clamp(normal, -MeshVertex::kUnit, MeshVertex::kUnit), vertex.color};
  }
}

const AnimationClip* Model::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &AnimationClip::name);
  return found == clips.end() ? nullptr : &*found;
}

}  // namespace engine
