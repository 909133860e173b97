/*
 * Loads an effect's picture from the shared sheet and turns flat patches in space into textured
 * quads. A patch is oriented around the origin, then sized and placed by its user, lifted clear of
 * the ground if need be, and at last appended as four vertices. Appending with a cel first trims
 * the patch to the frame's ink, so that empty margins are not drawn.
 */
#include "engine/effects/Look.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// The path of both the picture and the JSON file that lists each cel's frames, and the ink within them.
constexpr const char* kSheet = "Sprites/effects/sheet";
/// Just above the marks on a road.
constexpr float kGroundClearance = 0.06f;

/// From [x, y, width, height].
Bounds2 ReadPixels(const Data& data) {
  Vec4 pixels;
  ReadValue(pixels, data);
  return {{pixels.x, pixels.y}, {pixels.x + pixels.z, pixels.y + pixels.w}};
}

Bounds2 Within(const Bounds2& pixels, Vec2 size) { return {pixels.min / size, pixels.max / size}; }

}  // namespace

void Cel::Read(const Data& data) {
  const Data cels = Data::Open(kSheet);
  if (!cels.Has(data.String())) data.Fail("no such picture on the effects' sheet");
  sheet_ = assets::Load<Texture>(kSheet);
  const Vec2 sheetSize(sheet_->Width(), sheet_->Height());
  // Reading again replaces the frames instead of adding to them.
  frames_.clear();
  for (const Data& frame : cels[data.String()].List()) {
    const Bounds2 whole = ReadPixels(frame["frame"]);
    // The frame is measured on the sheet, but the ink within its frame, so each is divided by a
    // different size.
    frames_.push_back({Within(whole, sheetSize), Within(ReadPixels(frame["ink"]), whole.max - whole.min)});
  }
  // Looking up a frame divides by their number, which must not be zero.
  if (frames_.empty()) data.Fail("the picture has no frames");
}

// The remainder of a negative number is negative in C++, hence the second step: of four frames, -1
// gives 3 and 9 gives 1.
const Cel::Picture& Cel::At(int number) const { return frames_[(number % FrameCount() + FrameCount()) % FrameCount()]; }

void Look::Describe(Fields& fields) { BIND(fields, sprite, blend, order); }

void Look::Submit(DrawList& list, std::span<const QuadVertex> vertices) const {
  if (!vertices.empty()) list.Quads({.texture = sprite.Sheet(), .blend = blend}, order, vertices);
}

Patch Patch::Oriented(Facing facing, const DrawList& list, Quat rotation, Vec3 along, float turn) {
  // Neither the rotation nor the turn matters here: the picture's width follows the direction of
  // flight.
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
  // An eye at or below the clearance cannot help, as moving towards it would not lift the patch
  // over.
  if (!list.eye || lowest >= kGroundClearance || list.eye->y <= kGroundClearance) return;
  // Moving towards the eye and shrinking by the same share looks the same on screen. With the eye
  // 2 above the clearance and the lowest point 0.5 below it, the share is 2 / 2.5 = 0.8, which
  // puts that point right on the clearance.
  const float nearer = (list.eye->y - kGroundClearance) / (list.eye->y - lowest);
  centre = glm::mix(*list.eye, centre, nearer);
  right *= nearer;
  up *= nearer;
}

void Patch::AppendTo(std::vector<QuadVertex>& vertices, Bounds2 uv, Color color) const {
  const glm::u8vec4 packed = Packed(color);
  // An alpha that rounds to 0 of 255 would show nothing, so it costs no vertices.
  if (packed.a == 0) return;
  const Vec3 corner = centre - (right + up) / 2.0f;
  // From the lower left corner by way of the upper left. The picture's y runs downward, so the
  // lower corners take the larger one.
  vertices.push_back({corner, {uv.min.x, uv.max.y}, packed});
  vertices.push_back({corner + up, uv.min, packed});
  vertices.push_back({corner + up + right, {uv.max.x, uv.min.y}, packed});
  vertices.push_back({corner + right, uv.max, packed});
}

void Patch::AppendTo(std::vector<QuadVertex>& vertices, const Cel& cel, int frame, Color color) const {
  const Bounds2 uv = cel.Frame(frame);
  const Bounds2 ink = cel.Ink(frame);
  // Ink in the left half of a frame has its middle at 0.25, so the patch moves a quarter of its
  // width to the left. Below, y is subtracted because it runs down the picture but up the patch.
  const Vec2 offset = (ink.min + ink.max) / 2.0f - 0.5f;
  const Vec2 size = ink.max - ink.min;
  const Patch inked{centre + right * offset.x - up * offset.y, right * size.x, up * size.y};
  inked.AppendTo(vertices, {glm::mix(uv.min, uv.max, ink.min), glm::mix(uv.min, uv.max, ink.max)}, color);
}

Vec3 Across(const DrawList& list, Vec3 direction) {
  const Vec3 across = Normalized(glm::cross(list.forward, direction));
  // A direction straight along the view has no side of its own, so the view's up stands in.
  return across == kZero ? list.up : across;
}

// Adding a half makes the cast round to the nearest: 0.5 becomes 128. The clamp comes first, as a
// value beyond the byte's range must not reach the cast.
glm::u8vec4 Packed(Color color) { return glm::u8vec4(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace engine
