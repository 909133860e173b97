#pragma once

namespace platform {

/// An OpenGL ES 3 context that needs no display. It is current for as long as it lives, with a default framebuffer of
/// the given size, multisampled where the driver can.
class HeadlessContext {
 public:
  /// With that many bits in each of red, green and blue. Throws a FatalError if this machine cannot make one.
  HeadlessContext(int width, int height, int colorBits = 8);
  HeadlessContext(const HeadlessContext&) = delete;
  HeadlessContext& operator=(const HeadlessContext&) = delete;
  ~HeadlessContext();

 private:
  void* display_ = nullptr;
  void* surface_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace platform
