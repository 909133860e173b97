#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

/// What was drawn: RGBA rows from the top down.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  /// Throws if the file cannot be written.
  void SavePng(const std::string& file) const;
};

/// Draws worlds with the OpenGL ES 3 context that is current for as long as it lives.
class Screen {
 public:
  Screen();
  ~Screen();

  /// Draws the world as it stands into the default framebuffer of that size, letterboxed to 9:16.
  void Draw(World& world, int width, int height);
  /// The default framebuffer, after Draw.
  Picture Read(int width, int height);

 private:
  struct Device;
  std::unique_ptr<Device> device_;
};

}  // namespace engine
