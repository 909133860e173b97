#pragma once

#include <map>

#include "engine/render/Frame.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Turns what the renderers of one view draw into the last pass of a frame: culled, skinned, and sorted so that the
/// nearest solid things come first and the quads of one brush come together.
class ViewRecorder final : public DrawList {
 public:
  /// Nothing is kept that lies wholly beyond `maxDepth`. Everything is faded by `alpha`.
  ViewRecorder(Frame& frame, float maxDepth, float alpha);

  bool Sees(Vec3 centre, float radius) const override;
  void Quads(const Brush& brush, int order, std::span<const QuadVertex> vertices) override;
  void Add(const ModelRenderer& renderer) override;
  void Finish();

 private:
  struct Group {
    int order;
    Brush brush;
    std::vector<QuadVertex> vertices;
  };

  bool Sees(const Bounds3& bounds, const Mat4& localToWorld) const;
  template <class Inside>
  bool AllInside(Inside inside) const;
  /// Where the mesh's posed vertices begin in the frame. A model and its coat share them.
  int Skin(const ModelRenderer& wearer, const Mesh& mesh);

  Frame& frame_;
  Frame::Pass& pass_;
  float alpha_;
  /// Facing inward: left, right, bottom, top, near, far.
  std::array<Vec4, 6> planes_;
  /// With an upright view, what stands beside the left and right planes may still be seen, if its foot is inside
  /// these two.
  std::array<Vec4, 2> uprightSides_{};
  std::vector<Group> groups_;
  std::map<std::pair<const ModelRenderer*, const Mesh*>, int> skinned_;
};

}  // namespace engine
