#pragma once

#include <map>
#include <tuple>

#include "engine/render/Painter.h"
#include "engine/scene/World.h"

namespace engine {

struct Sprite;

/// RGBA rows from the top down.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<glm::u8vec4> pixels;

  /// Beyond an edge, that edge's pixel.
  glm::u8vec4 At(int x, int y) const {
    return pixels[glm::clamp(y, 0, height - 1) * width + glm::clamp(x, 0, width - 1)];
  }
};

/// Where a picture lies on a sheet: `uv.min` is its bottom left corner.
struct SheetRegion {
  const Texture* texture = nullptr;
  Bounds2 uv;
};

enum class Coverage { Clear, Mixed, Solid };

/// A sprite on a sheet, with what lets an image leave out or cheapen parts of it.
struct SheetSprite {
  SheetRegion region;
  /// The part that is not clear, in fractions from the bottom left.
  Bounds2 inked{{0, 0}, {1, 1}};
  Coverage whole = Coverage::Mixed;
  /// Of what lies inside the borders.
  Coverage middle = Coverage::Mixed;
};

struct SheetGlyph {
  SheetRegion region;
  /// In pixels from the pen.
  Bounds2 area;
};

/// The few large textures onto which sprites and glyphs are packed when they are first drawn, so that a whole panel is
/// a handful of batches.
class Sheets final : public System {
 public:
  static Sheets& Current() { return World::Current().Get<Sheets>(); }

  /// Before painting. Starts afresh when the window has changed size, or too much has piled up.
  void Prepare(float pixelsPerUnit);

  /// A sprite that is drawn much smaller than it is comes from a reduced copy, or it would sparkle.
  const SheetSprite& Place(const Sprite& sprite, float pixelsPerTexel);
  const SheetSprite& White();
  /// A character `size` pixels high, thickened all round by `outline` pixels, over a copy of itself that lies
  /// `drop` pixels lower.
  const SheetGlyph& Place(char32_t character, int size, float outline, int drop);

 private:
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };
  struct Sheet {
    std::unique_ptr<Texture> texture;
    std::vector<Shelf> shelves;
  };

  std::int64_t CountPixels() const;
  /// The sprite's picture at its full size.
  const Bitmap& Read(const Sprite& sprite);
  SheetRegion Pack(const Bitmap& bitmap);
  static std::optional<glm::ivec2> FindRoom(Sheet& sheet, glm::ivec2 size);

  std::vector<Sheet> sheets_;
  std::map<std::pair<std::string, int>, SheetSprite> sprites_;
  std::map<std::tuple<char32_t, int, int, int>, SheetGlyph> glyphs_;
  std::optional<SheetSprite> white_;
  /// What the first frame after a fresh start took, once it is known.
  std::optional<std::int64_t> neededPixels_;
  float pixelsPerUnit_ = 0;
  std::int64_t preparedFrame_ = -1;
  /// Pictures read lately, so that one that grows through several sizes, as a pop-up's do while it opens, is read from
  /// its file only once. They go a moment after the last was read.
  std::map<std::string, Bitmap> read_;
  std::int64_t lastRead_ = 0;
};

}  // namespace engine
