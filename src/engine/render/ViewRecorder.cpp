/*
 * Culls, skins and sorts one view's draws. The constructor takes the planes of the view volume
 * from the clip matrix of the frame's last pass, so that pass and its view must be in place first.
 * Add then tests each mesh against those planes and appends it to the pass, while Quads gathers
 * vertices by order and brush. Finish comes last and once, since a second call would fade and
 * append the same quads again.
 */
#include "engine/render/ViewRecorder.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>

#include "engine/render/ModelRenderer.h"
#include "engine/scene/Node.h"

namespace engine {

ViewRecorder::ViewRecorder(Frame& frame, float maxDepth, float alpha)
    : frame_(frame), pass_(frame.passes.back()), alpha_(alpha) {
  const auto row = [&](int index) { return glm::row(pass_.view.worldToClip, index); };
  const Vec4 w = row(3);
  // With an `eye.w` of 0 the matrix's own far plane is used and `maxDepth` is not read. Otherwise
  // the plane reaches zero where clip w equals `maxDepth`.
  const Vec4 farthest = pass_.view.eye.w == 0 ? w - row(2) : Vec4(0, 0, 0, maxDepth) - w;
  planes_ = {w + row(0), w - row(0), w + row(1), w - row(1), w + row(2), farthest};
  if (pass_.view.upright > 0) {
    // Where x is taken from the ground beneath, a side plane leaves out y. A mix of the two lies between them.
    for (std::size_t side = 0; side < uprightSides_.size(); ++side) {
      uprightSides_[side] = Vec4(planes_[side].x, 0, planes_[side].z, planes_[side].w);
    }
  }
  // At unit length, the dot product with a point is a distance in world units, which Sees can
  // compare with a radius.
  for (Vec4& plane : planes_) plane /= glm::length(Vec3(plane));
  for (Vec4& plane : uprightSides_) {
    // These stay zero when the view is not upright. Dividing by their length would give NaN, and
    // AllInside takes zero to mean that there is no second plane.
    if (plane != Vec4(0)) plane /= glm::length(Vec3(plane));
  }
}

template <class Inside>
bool ViewRecorder::AllInside(Inside inside) const {
  for (std::size_t index = 0; index < planes_.size(); ++index) {
    const bool side = index < uprightSides_.size() && uprightSides_[index] != Vec4(0);
    if (!inside(planes_[index]) && !(side && inside(uprightSides_[index]))) return false;
  }
  return true;
}

bool ViewRecorder::Sees(Vec3 centre, float radius) const {
  return AllInside([&](Vec4 plane) { return glm::dot(plane, Vec4(centre, 1)) >= -radius; });
}

bool ViewRecorder::Sees(const Bounds3& bounds, const Mat4& localToWorld) const {
  return AllInside([&](Vec4 plane) {
    // A row vector times the matrix carries the plane into the mesh's space, so the box needs no
    // transforming. A centre 2 outside a plane whose local normal is (1, 0, 0) still counts as
    // seen with extents (3, 1, 1), as -2 > -3.
    const Vec4 local = plane * localToWorld;
    return glm::dot(local, Vec4(bounds.Centre(), 1)) > -glm::dot(glm::abs(Vec3(local)), bounds.Extents());
  });
}

void ViewRecorder::Quads(const Brush& brush, int order, std::span<const QuadVertex> vertices) {
  auto group = std::ranges::find_if(groups_, [&](const Group& it) { return it.order == order && it.brush == brush; });
  if (group == groups_.end()) group = groups_.insert(group, {order, brush});
  group->vertices.insert(group->vertices.end(), vertices.begin(), vertices.end());
}

void ViewRecorder::Add(const ModelRenderer& renderer) {
  // A coat borrows model, node and bones from its wearer, and brings its own material, tint and
  // parameters.
  const ModelRenderer& wearer = renderer.coats ? *renderer.coats : renderer;
  if (!wearer.model || !wearer.IsLive()) return;
  const Mat4& localToWorld = wearer.node->LocalToWorld();
  if (glm::determinant(glm::mat3(localToWorld)) == 0) return;
  const Material& material = renderer.SurfaceMaterial();
  const Color tint = renderer.tint * Color(1, 1, 1, alpha_);
  const Blend blend = material.blend == Blend::Opaque && tint.a < 1 ? Blend::Alpha : material.blend;

  for (const Mesh& mesh : wearer.model->meshes) {
    if (!Sees(mesh.bounds, localToWorld)) continue;
    const auto seen = [&](const Mesh::Strip& strip) { return Sees(strip.bounds, localToWorld); };
    const auto first = std::ranges::find_if(mesh.strips, seen);
    if (first == mesh.strips.end()) continue;
    // One draw covers everything from the first seen strip to the last, unseen ones between them
    // included. With strips of 6 starting at 0, 6, 12 and 18, seeing the second and fourth gives
    // start 6 and count 18 + 6 - 6 = 18.
    const auto last = std::find_if(mesh.strips.rbegin(), mesh.strips.rend(), seen);
    const float depth = (pass_.view.worldToClip * (localToWorld * Vec4(mesh.bounds.Centre(), 1))).z;
    pass_.meshes.push_back({&wearer.model, &mesh, first->first, last->first + last->count - first->first,
                            mesh.IsSkinned() ? Skin(wearer, mesh) : 0, localToWorld, &material, &renderer.parameters,
                            tint, blend, depth});
  }
}

int ViewRecorder::Skin(const ModelRenderer& wearer, const Mesh& mesh) {
  std::vector<MeshVertex>& vertices = frame_.skinned;
  // The size before growing is the offset of the new vertices. An offset stays valid when the
  // vector reallocates, as a pointer would not.
  const auto [entry, isNew] = skinned_.try_emplace({&wearer, &mesh}, static_cast<int>(vertices.size()));
  if (isNew) {
    vertices.resize(vertices.size() + mesh.vertices.size());
    mesh.Skin(wearer.PlaceBones(), std::span(vertices).subspan(entry->second));
  }
  return entry->second;
}

void ViewRecorder::Finish() {
  std::ranges::stable_sort(pass_.meshes, {}, [](const Frame::MeshDraw& draw) {
    const bool blended = draw.blend != Blend::Opaque;
    // Scenery lies behind whatever stands on it, wherever its middle is.
    const bool scenery = !blended && draw.mesh->strips.size() > 1;
    // False sorts before true: solid things, then scenery, then blended draws. Negated depth puts
    // blended ones farthest first, so 5 comes before 2.
    return std::tuple(blended, scenery, blended ? -draw.depth : draw.depth);
  });
  std::ranges::stable_sort(groups_, {}, &Group::order);
  for (Group& group : groups_) {
    if (alpha_ < 1) {
      for (QuadVertex& vertex : group.vertices) vertex.color.a = static_cast<std::uint8_t>(vertex.color.a * alpha_);
    }
    frame_.AddQuads(group.brush, group.vertices);
  }
}

}  // namespace engine
