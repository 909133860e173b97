/*
 * Plays an Audio's voices through OpenAL Soft, on a real device or into memory. Speakers owns the
 * context, the voices and the decoded buffers; short clips play from a shared buffer, while long
 * ones are streamed and topped up in Advance. Recorder is the same output on a loopback device,
 * and renders samples itself at the end of each Advance. OpenAL calls act on whichever context is
 * current, so methods that touch voices, buffers or the filter make their own current first.
 */
#include "engine/audio/Speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <deque>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/audio/Voice.h"

namespace engine {
namespace {

/// Longer clips are streamed; the others are decoded once and kept.
constexpr double kLongestKeptSeconds = 8;

/// The filter that OpenAL offers is a shelf, set by its gain at 5 kHz. This is a two-pole low-pass's gain there.
float ShelfGain(float cutoff) {
  // At a cutoff of 5000 the ratio is 1 and the gain 1 / sqrt(2), about 0.71; at 2500 the ratio is
  // 2, its square 4, and the gain 1 / sqrt(17), about 0.24.
  constexpr float kShelfHertz = 5000;
  return 1 / std::hypot(1.0f, std::pow(kShelfHertz / std::max(cutoff, 1.0f), 2.0f));
}

/// An open device and its context, which is current from the start.
class Context {
 public:
  /// Takes the device over, even if it fails. `format` is a list of attributes and their values.
  Context(ALCdevice* device, std::vector<ALCint> format) : device_(device, alcCloseDevice) {
    // The caller's pairs come first, and the single 0 at the end closes the list.
    format.insert(format.end(),
                  {ALC_MAX_AUXILIARY_SENDS, 0, ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    if (device) context_.reset(alcCreateContext(device, format.data()));
    if (!context_) throw std::runtime_error("OpenAL cannot open its output");
    MakeCurrent();
  }

  void MakeCurrent() const {
    if (alcGetCurrentContext() != context_.get()) alcMakeContextCurrent(context_.get());
  }
  ALCdevice* Device() const { return device_.get(); }

 private:
  static void Destroy(ALCcontext* context) {
    // A context cannot be destroyed while it is current.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }

  // Declared before the context so that it is closed after it. It also closes the device if the
  // constructor throws.
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device_;
  std::unique_ptr<ALCcontext, decltype(&Destroy)> context_{nullptr, Destroy};
};

class Speakers : public AudioOutput {
 public:
  explicit Speakers(ALCdevice* device, std::vector<ALCint> format = {}) : context_(device, std::move(format)) {
    alGenFilters(1, &filter_);
    alFilteri(filter_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
  }

  ~Speakers() override {
    context_.MakeCurrent();
    // OpenAL refuses to delete a buffer that a source still uses, so the voices stop first.
    for (Voice& voice : voices_) voice.Stop();
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alDeleteFilters(1, &filter_);
  }

  void Prepare(Asset<AudioClip> clip) override {
    // A streamed clip has no buffer to get ready.
    if (clip->seconds <= kLongestKeptSeconds) toDecode_.push_back(std::move(clip));
  }

  void Play(int voice, const Asset<AudioClip>& clip, double from, const Mix& mix) override {
    context_.MakeCurrent();
    if (clip->seconds > kLongestKeptSeconds) return voices_.at(voice).Stream(*clip, from, mix);
    voices_.at(voice).Play(BufferOf(clip), from, mix);
  }

  void Adjust(int voice, const Mix& mix) override {
    context_.MakeCurrent();
    voices_.at(voice).Adjust(mix);
  }

  void Stop(int voice) override {
    context_.MakeCurrent();
    voices_.at(voice).Stop();
  }

  void SetLowPass(std::optional<float> cutoff) override {
    // Stores the new cutoff and compares the old one with it, so the call that comes every frame
    // costs nothing while the cutoff stays the same.
    if (std::exchange(cutoff_, cutoff) == cutoff) return;
    context_.MakeCurrent();
    if (cutoff) alFilterf(filter_, AL_LOWPASS_GAINHF, ShelfGain(*cutoff));
    // A source takes a copy of the filter's settings when the filter is attached, so a new gain is
    // heard only once the voices are given the filter again.
    for (const Voice& voice : voices_) voice.SetFilter(cutoff ? filter_ : AL_FILTER_NULL);
  }

  void SetPaused(bool paused) override { (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(context_.Device()); }

  void Advance(double /*seconds*/) override {
    context_.MakeCurrent();
    for (Voice& voice : voices_) voice.Feed();
    // One a frame, so that neither the launch nor a clip's first use has to wait.
    if (toDecode_.empty()) return;
    // Called for its effect: the buffer stays in the map for a later Play. A clip that was queued
    // twice, or played in the meantime, is not decoded again.
    BufferOf(toDecode_.front());
    toDecode_.pop_front();
  }

 protected:
  ALCdevice* Device() const { return context_.Device(); }

 private:
  ALuint BufferOf(const Asset<AudioClip>& clip) {
    // The key shares ownership of the clip, so a clip stays loaded as long as its buffer. Clips
    // are told apart by pointer, not by name.
    const auto [entry, isNew] = buffers_.try_emplace(clip);
    if (isNew) {
      Decoder decoder(clip->ReadFile());
      alGenBuffers(1, &entry->second);
      FillBuffer(entry->second, decoder, clip->seconds);
    }
    return entry->second;
  }

  // Comes first among the members so that it is destroyed last, after the voices that use it.
  Context context_;
  std::array<Voice, kVoices> voices_;
  std::map<Asset<AudioClip>, ALuint> buffers_;
  std::deque<Asset<AudioClip>> toDecode_;
  ALuint filter_ = 0;
  std::optional<float> cutoff_;
};

// Time here is whatever Advance is told, so the recording's length follows the frames and not the
// wall clock.
class Recorder final : public Speakers {
 public:
  explicit Recorder(Recording& recording)
      : Speakers(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, Recording::kRate, ALC_FORMAT_CHANNELS_SOFT,
                                                      ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT}),
        samples_(recording.samples) {}

  /// Nothing is mixed but by Advance, which a paused world does not call.
  void SetPaused(bool /*paused*/) override {}

  void Advance(double seconds) override {
    Speakers::Advance(seconds);
    // Carries what rounding leaves over into the next call, so the recording does not drift: 1/144
    // s is 306.25 frames, of which 306 are rendered and 0.25 is kept.
    framesDue_ += seconds * Recording::kRate;
    const int frames = static_cast<int>(std::lround(framesDue_));
    if (frames <= 0) return;
    framesDue_ -= frames;
    const std::size_t end = samples_.size();
    // Makes room before rendering, as OpenAL writes straight into the vector: two samples for each
    // frame.
    samples_.resize(end + static_cast<std::size_t>(frames) * Recording::kChannels);
    alcRenderSamplesSOFT(Device(), &samples_[end], frames);
  }

 private:
  std::vector<std::int16_t>& samples_;
  double framesDue_ = 0;
};

/// Without a sound card ALSA prints a screenful of complaints, which would bury whatever the game has to say.
ALCdevice* OpenDeviceQuietly() {
  // Keeps a second descriptor for the real stderr, to put it back once the device is open. Until
  // then the whole process's error output is dropped.
  const int errors = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(errors, STDERR_FILENO);
  close(nowhere);
  close(errors);
  return device;
}

}  // namespace

std::unique_ptr<AudioOutput> OpenSpeakers() {
  try {
    // A null device makes the Context throw, which becomes the null that callers get.
    return std::make_unique<Speakers>(OpenDeviceQuietly());
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

std::unique_ptr<AudioOutput> OpenRecorder(Recording& recording) { return std::make_unique<Recorder>(recording); }

std::string Recording::ToWav() const {
  constexpr int kSampleBytes = sizeof(samples[0]);
  // What follows the first size field, up to the samples: 8 bytes of "WAVEfmt ", 4 for a size, 16
  // of format, and 8 for "data" and its size.
  constexpr int kHeaderRest = 36;
  constexpr int kFormatBytes = 16;
  constexpr int kPcm = 1;
  std::string wav;
  const auto put = [&](std::size_t value, int bytes) {
    // Writes the lowest byte first, as WAV wants: 44100 in four bytes is 44 AC 00 00 in hex.
    for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> 8 * i);
  };
  wav += "RIFF";
  // One second of sound has 88200 samples, or 176400 bytes, so this field holds 176436.
  put(kHeaderRest + samples.size() * kSampleBytes, 4);
  wav += "WAVEfmt ";
  put(kFormatBytes, 4);
  put(kPcm, 2);
  put(kChannels, 2);
  put(kRate, 4);
  put(kRate * kChannels * kSampleBytes, 4);
  put(kChannels * kSampleBytes, 2);
  put(8 * kSampleBytes, 2);
  wav += "data";
  put(samples.size() * kSampleBytes, 4);
  // A negative sample widens to a huge unsigned value, but its two lowest bytes stay right: -2 is
  // written as FE FF.
  for (const std::int16_t sample : samples) put(sample, kSampleBytes);
  return wav;
}

}  // namespace engine
