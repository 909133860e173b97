#include "engine/effects/Look.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// The path of both the picture and the JSON file that lists each cel's frames as [x, y, width, height] in pixels.
constexpr const char* kSheet = "Sprites/effects/sheet";
/// Just above the marks on a road.
constexpr float kGroundClearance = 0.06f;

}  // namespace

void Cel::Read(const Data& data) {
  const Data cels = Data::Open(kSheet);
  if (!cels.Has(data.String())) data.Fail("no such picture on the effects' sheet");
  sheet_ = assets::Load<Texture>(kSheet);
  const Vec2 sheetSize(sheet_->Width(), sheet_->Height());
  frames_.clear();
  for (const Data& frame : cels[data.String()].List()) {
    Vec4 pixels;
    ReadValue(pixels, frame);
    const Vec2 corner(pixels.x, pixels.y);
    frames_.push_back({corner / sheetSize, (corner + Vec2(pixels.z, pixels.w)) / sheetSize});
  }
  if (frames_.empty()) data.Fail("the picture has no frames");
}

Bounds2 Cel::Frame(int number) const { return frames_[(number % FrameCount() + FrameCount()) % FrameCount()]; }

void Look::Describe(Fields& fields) { BIND(fields, sprite, blend, order); }

void Look::Submit(DrawList& list, std::span<const QuadVertex> vertices) const {
  if (!vertices.empty()) list.Quads({.texture = sprite.Sheet(), .blend = blend}, order, vertices);
}

Patch Patch::Oriented(Facing facing, const DrawList& list, Quat rotation, Vec3 along, float turn) {
  if (facing == Facing::Along) return {kZero, along, Across(list, along)};
  const bool facesView = facing == Facing::View;
  const Vec3 right = facesView ? list.right : rotation * kRight;
  const Vec3 up = facesView ? list.up : rotation * (facing == Facing::Ground ? kForward : kUp);
  const float cosine = std::cos(glm::radians(turn));
  const float sine = std::sin(glm::radians(turn));
  return {kZero, right * cosine + up * sine, up * cosine - right * sine};
}

void Patch::ClearGround(const DrawList& list) {
  const float lowest = centre.y - (std::abs(right.y) + std::abs(up.y)) / 2;
  if (!list.eye || lowest >= kGroundClearance || list.eye->y <= kGroundClearance) return;
  const float nearer = (list.eye->y - kGroundClearance) / (list.eye->y - lowest);
  centre = glm::mix(*list.eye, centre, nearer);
  right *= nearer;
  up *= nearer;
}

void Patch::AppendTo(std::vector<QuadVertex>& vertices, Bounds2 uv, Color color) const {
  const glm::u8vec4 packed = Packed(color);
  if (packed.a == 0) return;
  const Vec3 corner = centre - (right + up) / 2.0f;
  vertices.push_back({corner, {uv.min.x, uv.max.y}, packed});
  vertices.push_back({corner + up, uv.min, packed});
  vertices.push_back({corner + up + right, {uv.max.x, uv.min.y}, packed});
  vertices.push_back({corner + right, uv.max, packed});
}

Vec3 Across(const DrawList& list, Vec3 direction) {
  const Vec3 across = Normalized(glm::cross(list.forward, direction));
  return across == kZero ? list.up : across;
}

glm::u8vec4 Packed(Color color) { return glm::u8vec4(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace engine
