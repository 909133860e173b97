/*
 * Makes textures that know their size but hold no decoded pixels, and supplies the pixels when a
 * screen asks. Load reads only the PNG's header and queues the source, which TakeNewlyLoaded hands
 * out later; Decode then reads the file again. Pictures filled by code have no file, and their
 * pixels wait as patches on the source. Both ways end in colours multiplied by alpha.
 */
#include "engine/render/Texture.h"

#include <fmt/core.h>
#include <stb_image.h>

#include <deque>

#include "engine/render/TextureSource.h"
#include "engine/scene/Faults.h"

namespace engine {
namespace {

// Weak, so that waiting here does not keep alive a texture that the game has let go.
std::deque<std::weak_ptr<TextureSource>> newlyLoaded;

const stbi_uc* Bytes(const std::string& contents) { return reinterpret_cast<const stbi_uc*>(contents.data()); }

[[noreturn]] void FailToDecode(const std::string& file) {
  throw FatalError(fmt::format("{}: not a picture ({})", file, stbi_failure_reason()));
}

void Premultiply(std::vector<std::uint8_t>& pixels) {
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    const int alpha = pixels[i + 3];
    // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255, which is 100. Alpha
    // 255 changes nothing, and alpha 0 clears the colour.
    for (int channel = 0; channel < 3; ++channel) pixels[i + channel] = (pixels[i + channel] * alpha + 127) / 255;
  }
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
  // The file name is what marks the source as one to decode; without it, it would count as a
  // picture that code fills.
  texture->source_->file = file;
  while (!newlyLoaded.empty() && newlyLoaded.front().expired()) newlyLoaded.pop_front();
  newlyLoaded.push_back(texture->source_);
  return texture;
}

Texture::Texture(int width, int height, Format format)
    : width_(width), height_(height), source_(std::make_shared<TextureSource>(TextureSource{width, height, format})) {}

void Texture::Write(int x, int y, int width, int height, const std::uint8_t* pixels) {
  if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > width_ || y + height > height_) {
    throw std::out_of_range("a write reaches outside its texture");
  }
  // The caller must supply width * height * channels bytes, with colours not yet multiplied by
  // alpha. The copy lets it reuse its buffer at once.
  std::vector<std::uint8_t> copy(pixels, pixels + width * height * source_->Channels());
  if (source_->format == Format::Rgba) Premultiply(copy);
  source_->patches.push_back({x, y, width, height, std::move(copy)});
}

std::shared_ptr<TextureSource> TextureSource::TakeNewlyLoaded() {
  std::shared_ptr<TextureSource> source;
  // The pop also runs after a successful lock, so each entry is handed out once; those whose
  // texture has gone are passed over.
  for (; !source && !newlyLoaded.empty(); newlyLoaded.pop_front()) source = newlyLoaded.front().lock();
  return source;
}

std::vector<std::uint8_t> TextureSource::ReadFile() const {
  const std::string contents = assets::Read(file);
  int fileWidth = 0;
  int fileHeight = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(Bytes(contents), static_cast<int>(contents.size()), &fileWidth, &fileHeight, nullptr, 4),
      stbi_image_free);
  // The size was fixed when the texture was loaded, and the upload relies on it, so a file that
  // now has another size is refused.
  if (!decoded || fileWidth != width || fileHeight != height) FailToDecode(file);
  return {decoded.get(), decoded.get() + 4 * width * height};
}

std::vector<std::uint8_t> TextureSource::Decode() const {
  std::vector<std::uint8_t> pixels = ReadFile();
  Premultiply(pixels);
  return pixels;
}

}  // namespace engine
