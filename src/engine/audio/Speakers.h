#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

// The two outputs, both mixed by OpenAL Soft. A limiter keeps their mix from clipping, and leaves a quiet one alone.
namespace engine {

/// The system's sound device; null if there is none.
std::unique_ptr<AudioOutput> OpenSpeakers();

/// What the speakers would have played.
struct Recording {
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;

  /// Left and right in turn.
  std::vector<std::int16_t> samples;

  /// The bytes of a WAV file.
  std::string ToWav() const;
};

/// An output that needs no device, and adds each frame's sound to `recording`, which must outlive it.
std::unique_ptr<AudioOutput> OpenRecorder(Recording& recording);

}  // namespace engine
