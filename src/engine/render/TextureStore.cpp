/*
 * Holds the OpenGL texture behind each source that has been drawn, and decides when pixels are
 * uploaded and dropped. Bind creates the texture on first use, fills it from the file or with
 * zeros, then applies waiting patches. Tend advances the frame count by which idleness is
 * measured, frees what is no longer needed, and uploads a few small new pictures ahead of their
 * first use. All uploads go to the texture bound at that moment.
 */
#include "engine/render/TextureStore.h"

#include <algorithm>

#include "engine/render/TextureSource.h"

namespace engine {
namespace {

/// Down to a quarter of the size; below that, the neighbours in an atlas would bleed.
constexpr int kSmallerLevels = 2;
constexpr int kSmallPixels = 256 * 256;
// Counted in calls of Tend.
constexpr int kIdleFrames = 600;

bool IsSmall(const TextureSource& source) { return source.width * source.height <= kSmallPixels; }

/// Halves a picture in place.
void Halve(std::vector<std::uint8_t>& pixels, int& width, int& height) {
  // On a side of length 1 the offset is 0, so a pixel is averaged with itself and nothing outside
  // the picture is read. An odd last column or row is left out: a width of 5 becomes 2.
  const int right = width > 1 ? 4 : 0;
  const int down = height > 1 ? 4 * width : 0;
  const int stride = 4 * width;
  width = std::max(width / 2, 1);
  height = std::max(height / 2, 1);
  std::uint8_t* to = pixels.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* from = &pixels[2 * y * stride + 8 * x];
      // The writing never overtakes the reading, so one buffer is enough. The 2 rounds to the
      // nearest: 10, 20, 30 and 41 give 103 / 4, which is 25.
      for (int k = 0; k < 4; ++k) *to++ = (from[k] + from[k + right] + from[k + down] + from[k + down + right] + 2) / 4;
    }
  }
}

void UploadFile(const TextureSource& source) {
  std::vector<std::uint8_t> pixels = source.Decode();
  int width = source.width;
  int height = source.height;
  // Without this limit OpenGL would expect levels down to one pixel, and would treat the texture
  // as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallerLevels);
  for (int level = 0; level <= kSmallerLevels; ++level) {
    if (level > 0) Halve(pixels, width, height);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
}

GLenum FormatOf(const TextureSource& source) { return source.format == Texture::Format::Alpha ? GL_RED : GL_RGBA; }

void MakeClear(const TextureSource& source) {
  const bool alphaOnly = source.format == Texture::Format::Alpha;
  glTexStorage2D(GL_TEXTURE_2D, 1, alphaOnly ? GL_R8 : GL_RGBA8, source.width, source.height);
  constexpr int kBand = 32;
  // New storage has undefined contents, so it is filled with zeros, a band at a time to spare a
  // buffer of the full size. A height of 100 takes bands of 32, 32, 32 and 4 rows.
  const std::vector<std::uint8_t> band(static_cast<std::size_t>(kBand) * source.width * source.Channels());
  for (int y = 0; y < source.height; y += kBand) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, source.width, std::min(kBand, source.height - y), FormatOf(source),
                    GL_UNSIGNED_BYTE, band.data());
  }
  if (!alphaOnly) return;
  // The one stored channel is read as all four, which is white already multiplied by its alpha.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

void UploadPatches(TextureSource& source) {
  // The exchange empties the list, so each patch is uploaded once; oldest first, so that a later
  // write covers an earlier one.
  for (const TextureSource::Patch& patch : std::exchange(source.patches, {})) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, FormatOf(source), GL_UNSIGNED_BYTE,
                    patch.pixels.data());
  }
}

void SetUp(GLuint sampler, bool hasLevels, bool repeats) {
  const GLint wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, hasLevels ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

TextureStore::TextureStore() {
  // Rows are tightly packed. At the default alignment of 4, a one-channel row 5 wide would be read
  // as 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (const bool hasLevels : {false, true}) {
    for (const bool repeats : {false, true}) SetUp(samplers_[hasLevels][repeats], hasLevels, repeats);
  }
}

void TextureStore::Bind(const Texture& texture, bool repeats) {
  // Only textures from files have smaller levels, so the file name picks the sampler.
  glBindSampler(0, samplers_[!texture.source_->file.empty()][repeats]);
  Bind(texture.source_);
}

void TextureStore::Touch(const Texture& texture) {
  // Puts off the idle limit without binding; a texture not yet uploaded stays so.
  if (const auto entry = entries_.find(texture.source_); entry != entries_.end()) entry->second.lastFrame = frame_;
}

void TextureStore::Bind(const std::shared_ptr<TextureSource>& source) {
  const auto [entry, isNew] = entries_.try_emplace(source);
  entry->second.lastFrame = frame_;
  glBindTexture(GL_TEXTURE_2D, entry->second.texture);
  if (isNew) source->file.empty() ? MakeClear(*source) : UploadFile(*source);
  UploadPatches(*source);
}

void TextureStore::Tend() {
  ++frame_;
  std::erase_if(entries_, [&](const auto& item) {
    const std::shared_ptr<TextureSource> source = item.first.lock();
    // Only large pictures from files go for idleness, after more than 600 frames, since the next
    // Bind can decode them again. What code has written exists nowhere else, so it stays as long
    // as its source does.
    return !source || (!IsSmall(*source) && !source->file.empty() && frame_ - item.second.lastFrame > kIdleFrames);
  });
  // The budget is checked before each picture: of 128 by 128 ones, two reach the limit of 32768
  // pixels, while a single one of 256 by 256 uses it up.
  for (int pixels = 0; pixels < kSmallPixels / 2;) {
    const std::shared_ptr<TextureSource> source = TextureSource::TakeNewlyLoaded();
    if (!source) break;
    // Large or absent files leave the queue without using the budget; a large one is decoded when
    // it is first bound.
    if (!IsSmall(*source) || !assets::Exists(source->file)) continue;
    Bind(source);
    pixels += source->width * source->height;
  }
}

}  // namespace engine
