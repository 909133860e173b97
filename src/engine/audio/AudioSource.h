#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays clips, on real time. Its settings may be changed while it plays; switching it off stops it.
class AudioSource final : public Component {
 public:
  static constexpr int kNormalPriority = 128;

  Asset<AudioClip> clip;
  float volume = 1;
  /// When voices run out, the sounds with the lowest numbers keep theirs.
  int priority = kNormalPriority;
  float pitch = 1;
  /// From -1 on the left to 1 on the right. Stereo clips ignore it.
  float pan = 0;
  /// From 0, plain stereo, to 1, heard from where the node stands relative to the AudioListener.
  float spatialBlend = 0;
  bool loop = false;
  /// A muted source plays on unheard.
  bool mute = false;

  /// Plays `clip` from its start.
  void Play();
  /// Plays another clip once, over whatever is playing.
  void PlayOneShot(Asset<AudioClip> oneShot);
  /// Stops the one-shots too.
  void Stop();
  /// Goes by the world's clock, so the answer is the same with or without a sound device.
  bool IsPlaying() const { return sounds_ > 0; }

  void Describe(Fields& fields) override;
  void AppPaused(bool paused) override;
  void Disabled() override { Stop(); }

 private:
  friend class Audio;

  int sounds_ = 0;
};

/// The ears for spatial sounds; goes on the camera. Without one, every sound is plain stereo.
class AudioListener final : public Component {
 public:
  void Enabled() override;
};

/// Muffles everything that is heard for as long as it is enabled; goes on the camera.
class LowPassFilter final : public Component {
 public:
  /// In hertz.
  float cutoff = 5000;

  void Describe(Fields& fields) override;
  void Enabled() override;
};

}  // namespace engine
