/*
 * Draws one textured quad, rebuilt on each call from the node's pose and the current time, and
 * cropped from the right when partly filled.
 */
#include "engine/effects/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
  look_.Describe(fields);
  BIND(fields, size, color, fillAmount);
  fields.Add("facing", facing_);
  fields.Add("spin", spin_);
  fields.Add("framesPerSecond", framesPerSecond_);
}

void SpriteRenderer::Draw(DrawList& list) {
  const Vec2 extent = size * std::abs(node->Scale().x);
  const float fill = std::min(fillAmount, 1.0f);
  if (extent.x <= 0 || fill <= 0) return;

  const auto turn = static_cast<float>(std::fmod(Time::Now() * spin_, 360));
  Patch patch = Patch::Oriented(facing_, list, node->Rotation(), node->Forward(), turn);
  // Keeps the left edge still: at width 4 and fill 0.25 the centre moves 1.5 left, so the quad
  // spans -2 to -1. `right` must still have unit length here.
  patch.centre = node->Position() + patch.right * (extent.x * (fill - 1) / 2);
  patch.right *= extent.x * fill;
  patch.up *= extent.y;
  if (facing_ == Facing::View) patch.ClearGround(list);

  Bounds2 uv = look_.sprite.Frame(FloorToInt(Time::Now() * framesPerSecond_));
  uv.max.x = glm::mix(uv.min.x, uv.max.x, fill);
  std::vector<QuadVertex> vertices;
  patch.AppendTo(vertices, uv, color);
  look_.Submit(list, vertices);
}

}  // namespace engine
