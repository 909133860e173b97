/*
 * Fits a 9:16 area into the window, has the world recorded into a frame and drawn there, and reads
 * the result back as a picture. One Frame and one GraphicsDevice serve all the draws of a Screen.
 * Read takes the whole framebuffer, margins included, so it has to come before the window's
 * buffers are swapped.
 */
#include "engine/render/Screen.h"

#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/GraphicsDevice.h"

namespace engine {
namespace {

/// The largest 9:16 rectangle in the middle of a framebuffer.
PixelRect Letterbox(int width, int height) {
  // The tighter side decides: 1000 by 1280 pixels give a scale of 1, so an area of 720 by 1280
  // that starts 140 from the left.
  const float scale = std::min(width / kCanvasSize.x, height / kCanvasSize.y);
  const int shownWidth = RoundToInt(kCanvasSize.x * scale);
  const int shownHeight = RoundToInt(kCanvasSize.y * scale);
  return {(width - shownWidth) / 2, (height - shownHeight) / 2, shownWidth, shownHeight};
}

/// Read directly, Mesa's software rasteriser answers with one sample of each pixel; a copy averages them.
void ReadResolved(int width, int height, std::uint8_t* pixels) {
  const GlRenderbuffer storage;
  glBindRenderbuffer(GL_RENDERBUFFER, storage);
  glRenderbufferStorage(GL_RENDERBUFFER, ColorFormat(), width, height);
  const GlFramebuffer copy;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy);
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);

  // The scissor test would clip the blit to whatever rectangle was set last.
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, copy);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace

void Picture::SavePng(const std::string& file) const {
  if (!stbi_write_png(file.c_str(), width, height, 4, pixels.data(), 4 * width)) {
    throw std::runtime_error(file + ": cannot be written");
  }
}

struct Screen::Device {
  GraphicsDevice graphics;
  Frame frame;
};

Screen::Screen() : device_(std::make_unique<Device>()) {}
Screen::~Screen() = default;

void Screen::Draw(World& world, int width, int height) {
  const PixelRect area = Letterbox(width, height);
  if (area.width <= 0 || area.height <= 0) return;
  // The second argument is the number of pixels to a canvas unit: 1.5 for an area 1920 high.
  device_->frame.Record(world, area.height / kCanvasSize.y);
  device_->graphics.Draw(device_->frame, area, width, height);
}

Picture Screen::Read(int width, int height) {
  const std::size_t stride = 4 * width;
  Picture picture{width, height, std::vector<std::uint8_t>(stride * height)};
  std::uint8_t* pixels = picture.pixels.data();
  ReadResolved(width, height, pixels);
  // OpenGL gives the bottom row first, so rows trade places from both ends inward; the middle one
  // of an odd height stays.
  for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(pixels + top * stride, pixels + (top + 1) * stride, pixels + bottom * stride);
  }
  // Blending can leave any alpha in the framebuffer, and the PNG would be see-through there.
  for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) pixels[alpha] = 255;
  return picture;
}

}  // namespace engine
