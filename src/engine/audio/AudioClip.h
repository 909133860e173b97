#pragma once

#include <string>

#include "engine/assets/Assets.h"

namespace engine {

/// A sound among the assets, in Ogg Vorbis; its path leaves out the ".ogg". Only an output ever decodes it.
struct AudioClip {
  static Asset<AudioClip> Load(const std::string& path);

  /// The bytes to decode. They are not kept: the music alone is several megabytes.
  std::string ReadFile() const { return assets::Read(file); }

  /// The last part of its path.
  std::string name;
  double seconds = 0;
  std::string file;
};

}  // namespace engine
