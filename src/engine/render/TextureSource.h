#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// Where a texture's pixels come from, kept so that any number of screens can each make their own copy.
struct TextureSource {
  /// One of the files' textures that nothing has asked about yet, or null.
  static std::shared_ptr<TextureSource> TakeNewlyLoaded();

  int Channels() const { return format == Texture::Format::Rgba ? 4 : 1; }
  /// All the rows, their colours multiplied by their alpha. Decodes the file, if there is one.
  std::vector<std::uint8_t> Premultiplied();

  int width = 0;
  int height = 0;
  Texture::Format format = Texture::Format::Rgba;
  /// Empty for a picture that code fills.
  std::string file;
  std::vector<std::uint8_t> written;
  /// Counts the writes.
  int revision = 0;
  bool opaque = false;
};

}  // namespace engine
