#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"

namespace engine {

struct TextureSource;

/// A picture to draw with, its first row at the top (v = 0). Only its size is read until it is first drawn, so a game
/// without a display never decodes one.
class Texture {
 public:
  enum class Format { Rgba, Alpha };

  /// The PNG at that path.
  static Asset<Texture> Load(const std::string& path);
  /// A clear picture for code to fill, such as a page of glyphs. An Alpha texture draws as white.
  Texture(int width, int height, Format format);

  int Width() const { return width_; }
  int Height() const { return height_; }
  /// Replaces a rectangle with tightly packed rows. They are handed over to the first screen that draws this, and no
  /// copy is kept.
  void Write(int x, int y, int width, int height, const std::uint8_t* pixels);

 private:
  friend class TextureStore;

  int width_;
  int height_;
  std::shared_ptr<TextureSource> source_;
};

}  // namespace engine
