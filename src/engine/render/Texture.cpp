#include "engine/render/Texture.h"

#include <fmt/core.h>
#include <stb_image.h>

#include <algorithm>
#include <deque>

#include "engine/render/TextureSource.h"
#include "engine/scene/Faults.h"

namespace engine {
namespace {

std::deque<std::weak_ptr<TextureSource>> newlyLoaded;

const stbi_uc* Bytes(const std::string& contents) { return reinterpret_cast<const stbi_uc*>(contents.data()); }

[[noreturn]] void FailToDecode(const std::string& file) {
  throw FatalError(fmt::format("{}: not a picture ({})", file, stbi_failure_reason()));
}

std::vector<std::uint8_t> Decode(const TextureSource& source) {
  const std::string contents = assets::Read(source.file);
  int width = 0;
  int height = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(Bytes(contents), static_cast<int>(contents.size()), &width, &height, nullptr, 4),
      stbi_image_free);
  if (!pixels || width != source.width || height != source.height) FailToDecode(source.file);
  return {pixels.get(), pixels.get() + 4 * width * height};
}

}  // namespace

Asset<Texture> Texture::Load(const std::string& path) {
  const std::string file = path + ".png";
  const std::string contents = assets::Read(file);
  int width = 0;
  int height = 0;
  if (!stbi_info_from_memory(Bytes(contents), static_cast<int>(contents.size()), &width, &height, nullptr)) {
    FailToDecode(file);
  }
  auto texture = std::make_shared<Texture>(width, height, Format::Rgba);
  texture->source_->file = file;
  while (!newlyLoaded.empty() && newlyLoaded.front().expired()) newlyLoaded.pop_front();
  newlyLoaded.push_back(texture->source_);
  return texture;
}

Texture::Texture(int width, int height, Format format)
    : width_(width), height_(height), source_(std::make_shared<TextureSource>(TextureSource{width, height, format})) {}

bool Texture::IsOpaque() const { return source_->opaque; }

void Texture::Write(int x, int y, int width, int height, const std::uint8_t* pixels) {
  if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > width_ || y + height > height_) {
    throw std::out_of_range("a write reaches outside its texture");
  }
  const int channels = source_->Channels();
  source_->written.resize(width_ * height_ * channels);
  for (int row = 0; row < height; ++row) {
    std::copy_n(pixels + row * width * channels, width * channels,
                source_->written.begin() + ((y + row) * width_ + x) * channels);
  }
  ++source_->revision;
}

std::shared_ptr<TextureSource> TextureSource::TakeNewlyLoaded() {
  std::shared_ptr<TextureSource> source;
  for (; !source && !newlyLoaded.empty(); newlyLoaded.pop_front()) source = newlyLoaded.front().lock();
  return source;
}

std::vector<std::uint8_t> TextureSource::Premultiplied() {
  std::vector<std::uint8_t> pixels = file.empty() ? written : Decode(*this);
  pixels.resize(width * height * Channels());
  if (format == Texture::Format::Alpha) return pixels;

  opaque = !file.empty();
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    const int alpha = pixels[i + 3];
    if (alpha == 255) continue;
    opaque = false;
    for (int channel = 0; channel < 3; ++channel) pixels[i + channel] = (pixels[i + channel] * alpha + 127) / 255;
  }
  return pixels;
}

}  // namespace engine
