#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// Where a texture's pixels come from. Their colours are multiplied by their alpha.
struct TextureSource {
  struct Patch {
    int x;
    int y;
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
  };

  /// One of the files' textures that nothing has asked about yet, or null.
  static std::shared_ptr<TextureSource> TakeNewlyLoaded();

  int Channels() const { return format == Texture::Format::Rgba ? 4 : 1; }
  /// The rows of the file, as it holds them.
  std::vector<std::uint8_t> ReadFile() const;
  /// The same rows, ready to draw with.
  std::vector<std::uint8_t> Decode() const;

  int width = 0;
  int height = 0;
  Texture::Format format = Texture::Format::Rgba;
  /// Empty for a picture that code fills.
  std::string file;
  /// What code has written and no screen has taken yet, oldest first.
  std::vector<Patch> patches;
};

}  // namespace engine
