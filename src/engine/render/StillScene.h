#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/Frame.h"
#include "engine/render/GlObject.h"

namespace engine {

/// A rectangle of the framebuffer, in pixels from its bottom left.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// Keeps a picture of the scene once it has been drawn twice alike, as under a menu that has stopped the battle: until
/// anything in it changes, the scene then costs one quad. The veil over it is left out of the picture, so that a
/// dimmer fading in does not count as a change.
class StillScene {
 public:
  /// Whether the frame's scene is the same as the last frame's, drawn into the same area; never once the framebuffer
  /// has turned out not to be copyable. Either way this frame's is the one that the next is compared with, and a
  /// picture of another scene is forgotten.
  bool Compare(const Frame& frame, PixelRect area, int width, int height);
  /// Whether a picture of this scene is held.
  bool IsKept() const { return kept_; }
  /// Makes room for a picture of a framebuffer of that size, and tells whether the framebuffer can be copied into it.
  bool Prepare(int width, int height);
  /// Copies the scene, just drawn without its veil, from the framebuffer, after Prepare has said that it can.
  void Keep(PixelRect area);
  /// Binds the picture to the first texture unit, and fills the array buffer with a fan of four corners that covers
  /// the area in clip space, with their places in the picture.
  void BindQuad(PixelRect area, int width, int height) const;

 private:
  std::vector<std::byte> last_;
  std::vector<std::byte> now_;
  GlTexture picture_;
  GlFramebuffer framebuffer_;
  GlBuffer quad_;
  int width_ = 0;
  int height_ = 0;
  bool copies_ = true;
  bool kept_ = false;
};

}  // namespace engine
