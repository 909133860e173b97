#pragma once

#include <map>
#include <memory>

#include "engine/render/GlObject.h"
#include "engine/render/Texture.h"

namespace engine {

/// The textures in one context. No other copy of a file's pixels is kept, and a large picture that has not been drawn
/// for a while gives its memory back.
class TextureStore {
 public:
  TextureStore();

  /// Uploads it first if need be.
  void Bind(const Texture& texture, bool repeats);
  /// Counts it as drawn in this frame, as what a kept picture shows is.
  void Touch(const Texture& texture);
  /// Once a frame: lets go of what is no longer needed, and spends a moment on small pictures that have been loaded
  /// but not yet drawn, so that they are ready when they first appear.
  void Tend();

 private:
  struct Entry {
    GlTexture texture;
    int lastFrame = 0;
  };

  void Bind(const std::shared_ptr<TextureSource>& source);

  std::map<std::weak_ptr<TextureSource>, Entry, std::owner_less<>> entries_;
  /// By whether the texture has smaller levels, and then by whether it repeats.
  GlSampler samplers_[2][2];
  int frame_ = 0;
};

}  // namespace engine
