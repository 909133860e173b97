#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/ui/QuadWriter.h"

namespace engine {
namespace {

/// From a line's top to its baseline, in sizes: this centres capitals and Chinese characters alike.
constexpr float kAscent = 0.88f;
constexpr int kLargestGlyph = 400;

/// Type on an enlarged node is drawn from larger glyphs, in few enough steps that a tween does not fill the sheets.
float Oversampling(float scale) { return scale > 1.75f ? 2 : scale > 1.15f ? 1.5f : 1; }

/// Moves upright type of its natural size by less than a pixel, onto the screen's pixels, where it is sharpest.
Mat4 Snapped(Mat4 pose, float pixelsPerUnit) {
  if (Vec2(pose[0]) != Vec2(1, 0) || Vec2(pose[1]) != Vec2(0, 1)) return pose;
  const Vec2 corner = kCanvasSize / 2.0f;
  pose[3] = Vec4(glm::round((Vec2(pose[3]) + corner) * pixelsPerUnit) / pixelsPerUnit - corner, 0, 1);
  return pose;
}

}  // namespace

REGISTER_COMPONENT(Text);

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Add("text", text_);
  BIND(fields, size, minSize, align, wrap, lineSpacing, outline, shadow, outlineColor, fitWidth);
}

void Text::Loaded() { RectOf(this); }

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  block_.reset();
  FollowText();
}

void Text::FollowText() {
  if (fitWidth > 0) RectOf(this).SetWidth(std::min(fitWidth, Typeset(text_, Style(), Vec2(0)).extent.x));
}

const TypeBlock& Text::Block() {
  const Vec2 box = RectOf(this).Size();
  if (!block_ || blockStyle_ != Style() || blockBox_ != box) {
    blockStyle_ = Style();
    blockBox_ = box;
    block_ = Typeset(text_, blockStyle_, box);
  }
  return *block_;
}

void Text::Paint(Painter& painter, float alpha) {
  if (text_.empty()) return;
  const TypeBlock& block = Block();
  const Bounds2 box = RectOf(this).LocalBounds();
  const float density = painter.PixelsPerUnit() * Oversampling(std::abs(node->Scale().y));
  const int pixels = std::clamp(RoundToInt(block.size * density), 1, kLargestGlyph);
  const float top = glm::mix(box.min.y + block.extent.y, box.max.y, align.at.y);
  Sheets& sheets = Sheets::Current();
  QuadWriter quads(painter, Snapped(node->LocalToWorld(), painter.PixelsPerUnit()));

  const auto paintLayer = [&](float thickness, float drop, Color tint) {
    float baseline = top - kAscent * block.size;
    for (const TypeBlock::Line& line : block.lines) {
      float pen = glm::mix(box.min.x, box.max.x - line.width, align.at.x);
      for (const char32_t character : line.characters) {
        const Vec2 origin = glm::round(Vec2(pen, baseline) * density);
        pen += LetterWidth(character) * block.size;
        if (character <= ' ') continue;
        const auto& [region, area] =
            sheets.Place(character, pixels, (ExtraWeight(character) + thickness) * pixels, RoundToInt(drop * pixels));
        if (!region.texture) continue;
        quads.Upright({region.texture}, {(origin + area.min) / density, (origin + area.max) / density}, region.uv,
                      tint);
      }
      baseline -= lineSpacing * block.size;
    }
  };

  const Color tint = Tint(alpha);
  if (outline > 0) {
    // The outline lies under the letters too, so it fades faster than they do, or fading type would turn dark.
    const Color edge = outlineColor * Color(1, 1, 1, tint.a * tint.a);
    paintLayer(outline, shadow, edge);
  }
  paintLayer(0, 0, tint);
}

}  // namespace engine
