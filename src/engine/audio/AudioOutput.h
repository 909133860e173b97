#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Where a world's sound goes: provide one to the World, or none for silence. It has a fixed number of voices, each of
/// which sounds one clip, and the world's Audio decides what they play.
class AudioOutput {
 public:
  static constexpr int kVoices = 32;

  struct Mix {
    float volume = 1;
    float pitch = 1;
    float pan = 0;
    bool loop = false;

    friend bool operator==(const Mix&, const Mix&) = default;
  };

  virtual ~AudioOutput() = default;

  /// A hint that the clip will be played sooner or later.
  virtual void Prepare(Asset<AudioClip> clip) = 0;
  /// Sounds the clip from that many seconds in, in place of whatever the voice was playing.
  virtual void Play(int voice, const Asset<AudioClip>& clip, double from, const Mix& mix) = 0;
  virtual void Adjust(int voice, const Mix& mix) = 0;
  virtual void Stop(int voice) = 0;
  /// In hertz; none lets everything through.
  virtual void SetLowPass(std::optional<float> cutoff) = 0;
  virtual void SetPaused(bool paused) = 0;
  /// Ends a frame of that much real time.
  virtual void Advance(double seconds) = 0;
};

}  // namespace engine
