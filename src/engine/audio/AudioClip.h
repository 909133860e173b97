#pragma once

#include <string>

#include "engine/assets/Assets.h"

namespace engine {

/// A sound among the assets, in Ogg Vorbis; its path leaves out the ".ogg". Only an output ever decodes it.
struct AudioClip {
  static Asset<AudioClip> Load(const std::string& path);

  /// The last part of its path.
  std::string name;
  double seconds = 0;
  std::string encoded;
};

}  // namespace engine
