#include "engine/ui/Sheets.h"

#include <algorithm>
#include <cstring>

#include "engine/render/TextureSource.h"
#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

constexpr int kSheetSize = 1024;
/// What may pile up beyond the needs of one frame, when a canvas unit is a pixel or less.
constexpr float kSparePixels = 2.0f * kSheetSize * kSheetSize;
constexpr int kTallestShared = 600;
/// Shelves come in steps of this height, so that glyphs of one size share them.
constexpr int kShelfStep = 16;
constexpr int kMostHalvings = 3;
/// Smooth filtering copes with a picture drawn down to about this scale.
constexpr float kSmallestScale = 0.5f;
constexpr float kOutlineSteps = 8;
/// How long pictures that have been read are kept for more sizes of them.
constexpr std::int64_t kReadFrames = 30;

Bitmap Decode(const Sprite& sprite) {
  const TextureSource file{
      .width = RoundToInt(sprite.size.x), .height = RoundToInt(sprite.size.y), .file = sprite.path + ".png"};
  const std::vector<std::uint8_t> bytes = file.ReadFile();
  Bitmap bitmap{file.width, file.height, std::vector<glm::u8vec4>(bytes.size() / 4)};
  std::memcpy(bitmap.pixels.data(), bytes.data(), bytes.size());
  return bitmap;
}

Bitmap Halve(const Bitmap& source) {
  Bitmap half{(source.width + 1) / 2, (source.height + 1) / 2};
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      Vec4 sum(0);
      for (int i = 0; i < 4; ++i) {
        const Vec4 pixel = source.At(2 * x + i % 2, 2 * y + i / 2);
        sum += Vec4(Vec3(pixel), 1) * pixel.a;
      }
      half.pixels.emplace_back(Vec4(Vec3(sum) / std::max(sum.a, 1.0f), sum.a / 4) + 0.5f);
    }
  }
  return half;
}

/// Lays the glyph over a copy of itself, so that one quad draws both.
void AddShadow(font::Glyph& glyph, int drop) {
  std::vector<glm::u8vec4>& pixels = glyph.bitmap.pixels;
  if (pixels.empty() || drop <= 0) return;
  const std::size_t shift = static_cast<std::size_t>(drop) * glyph.bitmap.width;
  pixels.resize(pixels.size() + shift, {255, 255, 255, 0});
  for (std::size_t i = pixels.size() - 1; i >= shift; --i)
    pixels[i].a += pixels[i - shift].a * (255 - pixels[i].a) / 255;
  glyph.bitmap.height += drop;
  glyph.corner.y -= static_cast<float>(drop);
}

/// With its edge pixels repeated all round, so that filtering never picks up a neighbour. It goes in bands, which
/// spares a backdrop one whole copy.
void WriteFramed(Texture& texture, glm::ivec2 corner, const Bitmap& bitmap) {
  constexpr int kBand = 128;
  std::vector<glm::u8vec4> band;
  for (int top = -1; top <= bitmap.height; top += kBand) {
    const int rows = std::min(kBand, bitmap.height + 1 - top);
    band.clear();
    for (int y = top; y < top + rows; ++y) {
      for (int x = -1; x <= bitmap.width; ++x) band.push_back(bitmap.At(x, y));
    }
    texture.Write(corner.x, corner.y + top + 1, bitmap.width + 2, rows, &band.front().x);
  }
}

Coverage CoverageOf(const Bitmap& bitmap, const Insets& borders) {
  bool clear = true;
  bool solid = true;
  for (int y = RoundToInt(borders.top); y < bitmap.height - RoundToInt(borders.bottom); ++y) {
    for (int x = RoundToInt(borders.left); x < bitmap.width - RoundToInt(borders.right); ++x) {
      clear &= bitmap.At(x, y).a == 0;
      solid &= bitmap.At(x, y).a == 255;
    }
  }
  return clear == solid ? Coverage::Mixed : clear ? Coverage::Clear : Coverage::Solid;
}

Bounds2 InkedPart(const Bitmap& bitmap) {
  const Vec2 size(bitmap.width, bitmap.height);
  Bounds2 inked{size, Vec2(0)};
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const Vec2 spot(x, bitmap.height - 1 - y);
      // With a pixel to spare all round, for the filter to fade out in.
      if (bitmap.At(x, y).a > 0) inked = {glm::min(inked.min, spot - 1.0f), glm::max(inked.max, spot + 2.0f)};
    }
  }
  return {inked.min / size, inked.max / size};
}

}  // namespace

void Sheets::Prepare(float pixelsPerUnit) {
  // Not between two canvases of a frame: the first one's quads may still be waiting to be drawn.
  const bool sameFrame = std::exchange(preparedFrame_, Time::Frame()) == Time::Frame();
  if (Time::Frame() - lastRead_ > kReadFrames) read_.clear();
  if (pixelsPerUnit == pixelsPerUnit_) {
    if (sameFrame) return;
    if (!neededPixels_) neededPixels_ = CountPixels();
    const auto piledUp = static_cast<float>(CountPixels() - *neededPixels_);
    if (piledUp <= kSparePixels * std::max(pixelsPerUnit * pixelsPerUnit, 1.0f)) return;
  }
  neededPixels_.reset();
  pixelsPerUnit_ = pixelsPerUnit;
  sheets_.clear();
  sprites_.clear();
  glyphs_.clear();
  white_.reset();
}

std::int64_t Sheets::CountPixels() const {
  std::int64_t pixels = 0;
  for (const Sheet& sheet : sheets_) pixels += std::int64_t{sheet.texture->Width()} * sheet.texture->Height();
  return pixels;
}

const SheetSprite& Sheets::Place(const Sprite& sprite, float pixelsPerTexel) {
  int halvings = 0;
  for (; pixelsPerTexel < kSmallestScale && halvings < kMostHalvings; pixelsPerTexel *= 2) ++halvings;
  const std::pair key(sprite.path, halvings);
  if (const auto found = sprites_.find(key); found != sprites_.end()) return found->second;

  Bitmap bitmap = Read(sprite);
  const Coverage whole = CoverageOf(bitmap, {});
  const Coverage middle = sprite.borders.Total() == Vec2(0) ? whole : CoverageOf(bitmap, sprite.borders);
  for (int i = 0; i < halvings; ++i) bitmap = Halve(bitmap);
  return sprites_[key] = {Pack(bitmap), InkedPart(bitmap), whole, middle};
}

const Bitmap& Sheets::Read(const Sprite& sprite) {
  lastRead_ = Time::Frame();
  const auto [entry, isNew] = read_.try_emplace(sprite.path);
  if (isNew) entry->second = Decode(sprite);
  return entry->second;
}

const SheetSprite& Sheets::White() {
  if (!white_) white_ = {.region = Pack({1, 1, {glm::u8vec4(255)}}), .whole = Coverage::Solid};
  return *white_;
}

const SheetGlyph& Sheets::Place(char32_t character, int size, float outline, int drop) {
  const int steps = RoundToInt(outline * kOutlineSteps);
  const auto [entry, isNew] = glyphs_.try_emplace({character, size, steps, drop});
  if (isNew) {
    font::Glyph glyph = font::Draw(character, size, steps / kOutlineSteps);
    AddShadow(glyph, drop);
    const Vec2 extent(glyph.bitmap.width, glyph.bitmap.height);
    if (!glyph.bitmap.pixels.empty()) entry->second = {Pack(glyph.bitmap), {glyph.corner, glyph.corner + extent}};
  }
  return entry->second;
}

std::optional<glm::ivec2> Sheets::FindRoom(Sheet& sheet, glm::ivec2 size) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : sheet.shelves) {
    if (shelf.height < height || shelf.height > height * 3 / 2 || shelf.used + size.x > sheet.texture->Width())
      continue;
    return glm::ivec2(std::exchange(shelf.used, shelf.used + size.x), shelf.top);
  }
  const int top = sheet.shelves.empty() ? 0 : sheet.shelves.back().top + sheet.shelves.back().height;
  if (top + size.y > sheet.texture->Height() || size.x > sheet.texture->Width()) return std::nullopt;
  sheet.shelves.push_back({top, std::min(height, sheet.texture->Height() - top), size.x});
  return glm::ivec2(0, top);
}

SheetRegion Sheets::Pack(const Bitmap& bitmap) {
  const glm::ivec2 size(bitmap.width + 2, bitmap.height + 2);
  for (std::size_t i = 0;; ++i) {
    if (i == sheets_.size()) {
      // A backdrop would take up most of a sheet, so it gets one cut to measure.
      const glm::ivec2 room = size.x > kSheetSize || size.y > kTallestShared ? size : glm::ivec2(kSheetSize);
      sheets_.push_back({std::make_unique<Texture>(room.x, room.y, Texture::Format::Rgba)});
    }
    const bool suits = size.y <= kTallestShared || sheets_[i].shelves.empty();
    const std::optional<glm::ivec2> corner = suits ? FindRoom(sheets_[i], size) : std::nullopt;
    if (!corner) continue;
    Texture& texture = *sheets_[i].texture;
    WriteFramed(texture, *corner, bitmap);
    const Vec2 whole(texture.Width(), texture.Height());
    const Vec2 topLeft = Vec2(*corner) + 1.0f;
    return {&texture, {(topLeft + Vec2(0, bitmap.height)) / whole, (topLeft + Vec2(bitmap.width, 0)) / whole}};
  }
}

}  // namespace engine
