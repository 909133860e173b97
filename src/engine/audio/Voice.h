#pragma once

#include <AL/al.h>

#include <array>
#include <memory>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Decoder.h"

namespace engine {

/// Decodes that much more of a sound into an OpenAL buffer. False when nothing was left.
bool FillBuffer(ALuint buffer, Decoder& decoder, double seconds, bool loop = false);

/// One OpenAL source, which plays either a decoded buffer or a clip that it decodes as it goes. Its context must be the
/// current one throughout.
class Voice {
 public:
  Voice();
  Voice(const Voice&) = delete;
  ~Voice();

  void Play(ALuint buffer, double from, const AudioOutput::Mix& mix);
  void Stream(const AudioClip& clip, double from, const AudioOutput::Mix& mix);
  void Adjust(const AudioOutput::Mix& mix);
  /// Takes a copy of the filter's settings.
  void SetFilter(ALuint filter) const;
  void Stop();
  /// Keeps a stream supplied; once a frame.
  void Feed();

 private:
  /// Two seconds in all, which outlasts the loading of a scene.
  static constexpr int kChunks = 16;
  static constexpr double kChunkSeconds = 0.125;

  ALuint source_ = 0;
  std::array<ALuint, kChunks> chunks_{};
  int nextChunk_ = 0;
  std::unique_ptr<Decoder> decoder_;
  bool mono_ = false;
  bool loop_ = false;
};

}  // namespace engine
