#pragma once

#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

namespace engine {

/// Everything that is sounding in a world. It keeps each sound's time by the world's real clock and, if the world has
/// an AudioOutput, gives the output's voices to the sounds that matter most at the end of each frame. Each clip
/// that starts on a source that is not muted is noted in the Journal.
class Audio final : public System {
 public:
  static Audio& Current() { return World::Current().Get<Audio>(); }
  ~Audio() override;

  /// Gets the clip ready ahead of its first use.
  void Prepare(Asset<AudioClip> clip);

  /// The app's pause arrives by itself; Interruption is for whatever else takes the screen, such as an advertisement.
  enum class Pause { App, Interruption };
  /// All sounds stand still, unheard, until every cause has been lifted.
  void SetPaused(Pause cause, bool paused);
  bool IsPaused() const { return pauses_ != 0; }

  void Run(Phase phase) override;

 private:
  friend class AudioListener;
  friend class AudioSource;
  friend class LowPassFilter;

  static constexpr int kNoVoice = -1;

  struct Sound {
    Ref<AudioSource> source;
    Asset<AudioClip> clip;
    bool oneShot = false;
    /// Seconds into the clip.
    double position = 0;
    int voice = kNoVoice;
    /// Whether it has earned a voice for this frame.
    bool chosen = false;
    AudioOutput::Mix mix;

    bool Loops() const { return !oneShot && source->loop; }
  };

  enum class Which { MainClip, All };

  void Start(AudioSource& source, Asset<AudioClip> clip, bool oneShot);
  void Stop(AudioSource& source, Which which);
  void Advance(double seconds);
  void ChooseSounds();
  void AssignVoices();
  void Silence(Sound& sound);
  void FreeVoice(Sound& sound);
  AudioOutput::Mix MixOf(const Sound& sound) const;
  AudioOutput* Output();

  /// Oldest first.
  std::vector<Sound> sounds_;
  /// The longest unused first, so that the last moments of a clip that the device is late with are not cut off.
  std::vector<int> freeVoices_;
  AudioOutput* output_ = nullptr;
  Ref<AudioListener> listener_;
  Ref<LowPassFilter> filter_;
  unsigned pauses_ = 0;
};

}  // namespace engine
