#include "engine/audio/AudioClip.h"

#include "engine/audio/Decoder.h"
#include "engine/scene/Faults.h"

namespace engine {

Asset<AudioClip> AudioClip::Load(const std::string& path) {
  const std::string file = path + ".ogg";
  AudioClip clip{.name = path.substr(path.rfind('/') + 1), .encoded = assets::Read(file)};
  try {
    clip.seconds = Decoder(clip.encoded).Seconds();
  } catch (const std::runtime_error& error) {
    throw FatalError(file + ": " + error.what());
  }
  return std::make_shared<AudioClip>(std::move(clip));
}

}  // namespace engine
