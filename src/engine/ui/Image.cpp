#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/ui/QuadWriter.h"

namespace engine {
namespace {

/// Solid quads of at least this area are worth a batch of their own, which is drawn without blending.
constexpr float kLargeArea = 200 * 200;

/// A rectangle of the node's space, and the part of the sprite on it: from (0, 0) at its bottom left to (1, 1).
struct Patch {
  Bounds2 area;
  Bounds2 part{{0, 0}, {1, 1}};
};

Vec2 Extent(const Bounds2& bounds) { return bounds.max - bounds.min; }

Bounds2 Portion(const Bounds2& whole, const Bounds2& fractions) {
  return {glm::mix(whole.min, whole.max, fractions.min), glm::mix(whole.min, whole.max, fractions.max)};
}

/// What is left of a patch once `side`, its area or its part, is cut down to `limit`.
std::optional<Patch> Crop(const Patch& patch, const Bounds2& side, const Bounds2& limit) {
  const Bounds2 kept{glm::max(side.min, limit.min), glm::min(side.max, limit.max)};
  if (kept.min.x >= kept.max.x || kept.min.y >= kept.max.y) return std::nullopt;
  const Bounds2 fractions{(kept.min - side.min) / Extent(side), (kept.max - side.min) / Extent(side)};
  return Patch{Portion(patch.area, fractions), Portion(patch.part, fractions)};
}

Bounds2 FilledFractions(FillDirection direction, float fill) {
  switch (direction) {
    case FillDirection::Left: return {{1 - fill, 0}, {1, 1}};
    case FillDirection::Up: return {{0, 0}, {1, fill}};
    case FillDirection::Down: return {{0, 1 - fill}, {1, 1}};
    default: return {{0, 0}, {fill, 1}};
  }
}

/// Turns one image into quads.
class ImageWriter {
 public:
  ImageWriter(Painter& painter, const Image& image, Color tint, const SheetSprite& picture)
      : quads_(painter, image.node->LocalToWorld()), image_(image), tint_(tint), picture_(picture) {
    brush_ = {picture.region.texture, image.additive ? Blend::Add : Blend::Alpha, image.material.get(),
              image.material ? &image.parameters : nullptr};
  }

  void Write(const Patch& whole, Coverage coverage) {
    const std::optional<Patch> patch = Crop(whole, whole.part, picture_.inked);
    const Vec2 extent = patch ? Extent(patch->area) : Vec2(0);
    if (coverage == Coverage::Clear || extent.x <= 0 || extent.y <= 0) return;
    Brush brush = brush_;
    const bool large = coverage == Coverage::Solid && !image_.additive && extent.x * extent.y >= kLargeArea;
    if (large && tint_.a >= 1) brush.blend = Blend::Opaque;
    // Plain colour needs no texture; and without one, a dimmer over the whole canvas is known for what it is, and
    // laid over what lies beneath it rather than drawn.
    if (large && !image_.sprite && !image_.material) brush.texture = nullptr;
    quads_.Upright(brush, patch->area, Portion(picture_.region.uv, patch->part), tint_);
  }

  void WriteSliced(const Bounds2& area) {
    const Sprite& sprite = *image_.sprite;
    const Vec2 total = sprite.borders.Total();
    const Vec2 room = Extent(area);
    // A sprite that stretches one way only is scaled to the rect the other way, so that its round ends stay round.
    const float scale = total.y == 0 ? room.y / sprite.size.y : total.x == 0 ? room.x / sprite.size.x : 1;
    const Vec2 shrink = glm::min(Vec2(scale), room / glm::max(total, 1.0f));
    const Vec2 low(sprite.borders.left, sprite.borders.bottom);
    const Vec2 high(sprite.borders.right, sprite.borders.top);
    const Vec2 places[] = {area.min, area.min + low * shrink, area.max - high * shrink, area.max};
    const Vec2 parts[] = {Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        const auto cell = [=](const Vec2* cuts) {
          return Bounds2{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
        };
        Write({cell(places), cell(parts)}, x == 1 && y == 1 ? picture_.middle : Coverage::Mixed);
      }
    }
  }

  void WriteTiled(const Bounds2& area, const Bounds2& shown) {
    const Vec2 tile = image_.sprite->size;
    const Vec2 first = area.min - glm::fract(image_.tileOffset) * tile;
    const glm::ivec2 count(glm::ceil((area.max - first) / tile));
    for (int i = 0; i < count.x * count.y; ++i) {
      const Vec2 corner = first + Vec2(i % count.x, i / count.x) * tile;
      const Patch whole{{corner, corner + tile}};
      if (const std::optional<Patch> patch = Crop(whole, whole.area, shown)) Write(*patch, Coverage::Mixed);
    }
  }

  /// A fan with a blade for each eighth of the turn, so that no blade has a corner of the rect inside it.
  void WriteSector(const Bounds2& area, float degrees, float sideways) {
    constexpr float kBlade = 45;
    const auto rim = [=](float angle) {
      const Vec2 ray(std::sin(glm::radians(angle)) * sideways, std::cos(glm::radians(angle)));
      return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
    };
    for (int blade = 0; blade * kBlade < degrees; ++blade) {
      const Vec2 end = rim(std::min(degrees, (blade + 1) * kBlade));
      for (const Vec2 spot : {Vec2(0.5f), rim(blade * kBlade), end, end}) {
        quads_.Corner(brush_, glm::mix(area.min, area.max, spot),
                      glm::mix(picture_.region.uv.min, picture_.region.uv.max, spot), tint_);
      }
    }
  }

 private:
  QuadWriter quads_;
  const Image& image_;
  Color tint_;
  const SheetSprite& picture_;
  Brush brush_;
};

/// A material's shader sees the whole sprite as its texture; all others share the sheets.
SheetSprite PictureOf(const Image& image, float pixelsPerTexel) {
  if (!image.material) {
    return image.sprite ? Sheets::Current().Place(*image.sprite, pixelsPerTexel) : Sheets::Current().White();
  }
  const Texture* texture = image.sprite ? assets::Load<Texture>(image.sprite->path).get() : nullptr;
  return {{texture, {{0, 1}, {1, 0}}}};
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  BIND(fields, sprite, mode, preserveAspect, fill, fillDirection, tileOffset, additive, material, parameters);
}

void Image::Loaded() {
  if (RectOf(this).Size() == Vec2(0)) SetNativeSize();
}

void Image::SetNativeSize() {
  if (sprite) RectOf(this).SetSize(sprite->size);
}

void Image::Paint(Painter& painter, float alpha) {
  const Rect& rect = RectOf(this);
  Vec2 size = rect.Size();
  if (!(fill > 0) || size.x <= 0 || size.y <= 0) return;
  const Vec2 native = sprite ? sprite->size : size;
  const Vec2 stretch = size / native;
  if (preserveAspect) size = native * std::min(stretch.x, stretch.y);
  const Bounds2 area{-rect.Pivot() * size, (1.0f - rect.Pivot()) * size};

  const bool sliced = sprite && mode == ImageMode::Sliced && !preserveAspect && sprite->borders.Total() != Vec2(0);
  const bool tiled = sprite && mode == ImageMode::Tiled;
  const Vec2 magnified = glm::abs(Vec2(node->Scale())) * size / native * painter.PixelsPerUnit();
  const SheetSprite picture = PictureOf(*this, sliced || tiled ? 1 : std::max(magnified.x, magnified.y));
  ImageWriter writer(painter, *this, Tint(alpha), picture);

  const Bounds2 filled = FilledFractions(fillDirection, std::min(fill, 1.0f));
  if (fill < 1 && fillDirection >= FillDirection::Clockwise) {
    writer.WriteSector(area, fill * 360, fillDirection == FillDirection::Clockwise ? 1 : -1);
  } else if (sliced) {
    writer.WriteSliced(Portion(area, filled));
  } else if (tiled) {
    writer.WriteTiled(area, Portion(area, filled));
  } else {
    writer.Write({Portion(area, filled), filled}, picture.whole);
  }
}

}  // namespace engine
