#include "engine/render/ModelRenderer.h"

#include <array>

#include "engine/animation/Poser.h"
#include "engine/render/Model.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// Just above the marks on the roads.
constexpr float kShadowHeight = 0.06f;
/// Under every effect.
constexpr int kShadowOrder = -1000;
/// The shadow fades out toward its edge, so its quad is larger than the radius that shows.
constexpr float kShadowSpread = 1.3f;
/// Away from the key light, in radii.
const Vec3 kShadowOffset{0.16f, 0, 0.1f};

}  // namespace

REGISTER_COMPONENT(ModelRenderer);

void ModelRenderer::Describe(Fields& fields) {
  BIND_OPTIONAL(fields, model, material, parameters, tint, shadowRadius, coats);
}

void ModelRenderer::Created() {
  lit_ = assets::Load<Material>("Materials/Lit");
  shadow_ = assets::Load<Material>("Materials/Shadow");
}

std::vector<Mat4> ModelRenderer::PlaceBones() const {
  Pose pose = model->skeleton.rest;
  if (poser) poser->Apply(pose);
  return model->skeleton.Place(pose);
}

void ModelRenderer::Draw(DrawList& list) {
  if (tint.a <= 0) return;
  list.Add(*this);
  if (shadowRadius > 0) DrawShadow(list);
}

void ModelRenderer::DrawShadow(DrawList& list) const {
  const float radius = shadowRadius * glm::length(Vec3(node->LocalToWorld()[0]));
  const float spread = radius * kShadowSpread;
  Vec3 centre = node->Position() + kShadowOffset * radius;
  centre.y = kShadowHeight;
  if (!list.Sees(centre, spread)) return;

  const glm::u8vec4 color(0, 0, 0, 255 * std::min(tint.a, 1.0f));
  const auto corner = [&](float u, float v) {
    return QuadVertex{centre + Vec3(2 * u - 1, 0, 2 * v - 1) * spread, {u, v}, color};
  };
  list.Quads({.material = shadow_.get()}, kShadowOrder,
             std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

}  // namespace engine
