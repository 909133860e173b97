/*
 * Makes a clip by reading its file once to learn its length, then drops the bytes.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Decoder.h"
#include "engine/scene/Faults.h"

namespace engine {

Asset<AudioClip> AudioClip::Load(const std::string& path) {
  // "Sounds/Hit" gives the name "Hit". Without a slash, npos + 1 wraps to 0 and the whole path is
  // the name.
  AudioClip clip{.name = path.substr(path.rfind('/') + 1), .file = path + ".ogg"};
  std::string encoded = clip.ReadFile();
  try {
    clip.seconds = Decoder(std::move(encoded)).Seconds();
  } catch (const std::runtime_error& error) {
    throw FatalError(clip.file + ": " + error.what());
  }
  return std::make_shared<AudioClip>(std::move(clip));
}

}  // namespace engine
