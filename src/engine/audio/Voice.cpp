#include "engine/audio/Voice.h"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A sound this far to one side, in radians, comes from one speaker alone.
constexpr float kSpeakerAngle = 1.0472f;
/// OpenAL plays a centred mono clip 1.5 dB softer than its file, and a stereo one as it is. This restores their
/// balance.
constexpr float kMonoGain = 1.187f;
/// A stream fills its queue over several frames, so that none of them is long.
constexpr int kChunksPerFrame = 4;

ALint Ask(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

}  // namespace

bool FillBuffer(ALuint buffer, Decoder& decoder, double seconds, bool loop) {
  const std::vector<std::int16_t> samples = decoder.Read(seconds, loop);
  if (samples.empty()) return false;
  alBufferData(buffer, decoder.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(samples[0])), decoder.Rate());
  return true;
}

Voice::Voice() {
  alGenSources(1, &source_);
  alGenBuffers(kChunks, chunks_.data());
  alSourcef(source_, AL_MAX_GAIN, kMonoGain);
  alSourcef(source_, AL_ROLLOFF_FACTOR, 0);
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() {
  alDeleteSources(1, &source_);
  alDeleteBuffers(kChunks, chunks_.data());
}

void Voice::Play(ALuint buffer, double from, const AudioOutput::Mix& mix) {
  Stop();
  ALint channels = 0;
  alGetBufferi(buffer, AL_CHANNELS, &channels);
  mono_ = channels == 1;
  Adjust(mix);
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(source_, AL_SEC_OFFSET, static_cast<float>(from));
  alSourcePlay(source_);
}

void Voice::Stream(const AudioClip& clip, double from, const AudioOutput::Mix& mix) {
  Stop();
  decoder_ = std::make_unique<Decoder>(clip.ReadFile());
  mono_ = decoder_->Channels() == 1;
  if (from > 0) decoder_->Seek(from);
  Adjust(mix);
}

void Voice::Adjust(const AudioOutput::Mix& mix) {
  loop_ = mix.loop;
  alSourcef(source_, AL_GAIN, mono_ ? mix.volume * kMonoGain : mix.volume);
  alSourcef(source_, AL_PITCH, mix.pitch);
  alSourcei(source_, AL_LOOPING, loop_ && !decoder_);
  alSource3f(source_, AL_POSITION, std::sin(mix.pan * kSpeakerAngle), 0, -std::cos(mix.pan * kSpeakerAngle));
}

void Voice::SetFilter(ALuint filter) const { alSourcei(source_, AL_DIRECT_FILTER, static_cast<ALint>(filter)); }

void Voice::Stop() {
  alSourceRewind(source_);
  alSourcei(source_, AL_BUFFER, AL_NONE);
  decoder_.reset();
}

void Voice::Feed() {
  if (!decoder_) return;
  // Asked first: a source that runs dry after this still holds played chunks, and must not be started on them.
  const bool playing = Ask(source_, AL_SOURCE_STATE) == AL_PLAYING;
  std::array<ALuint, kChunks> played{};
  if (const int count = Ask(source_, AL_BUFFERS_PROCESSED)) alSourceUnqueueBuffers(source_, count, played.data());

  int queued = Ask(source_, AL_BUFFERS_QUEUED);
  for (const int wanted = std::min(queued + kChunksPerFrame, kChunks); queued < wanted; ++queued) {
    if (!FillBuffer(chunks_[nextChunk_], *decoder_, kChunkSeconds, loop_)) break;
    alSourceQueueBuffers(source_, 1, &chunks_[nextChunk_]);
    nextChunk_ = (nextChunk_ + 1) % kChunks;
  }
  if (queued == 0) {
    Stop();
  } else if (!playing) {
    alSourcePlay(source_);
  }
}

}  // namespace engine
