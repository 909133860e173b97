/*
 * Passes what the audio components are asked to do on to the current world's Audio, which keeps
 * the list of sounds and counts them in each source.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);
REGISTER_COMPONENT(AudioListener);
REGISTER_COMPONENT(LowPassFilter);

void AudioSource::Describe(Fields& fields) {
  BIND(fields, clip, volume, priority, pitch, pan, spatialBlend, loop, mute);
}

void AudioSource::Play() {
  // The count includes one-shots, but only the main clip is cut off before it restarts.
  if (IsPlaying()) Audio::Current().Stop(*this, Audio::Which::MainClip);
  Audio::Current().Start(*this, clip, /*oneShot=*/false);
}

void AudioSource::PlayOneShot(Asset<AudioClip> oneShot) {
  Audio::Current().Start(*this, std::move(oneShot), /*oneShot=*/true);
}

void AudioSource::Stop() {
  if (IsPlaying()) Audio::Current().Stop(*this, Audio::Which::All);
}

void AudioSource::AppPaused(bool paused) { Audio::Current().SetPaused(Audio::Pause::App, paused); }

// The listener enabled last replaces the one before.
void AudioListener::Enabled() { Audio::Current().listener_ = this; }

void LowPassFilter::Describe(Fields& fields) { BIND(fields, cutoff); }

void LowPassFilter::Enabled() { Audio::Current().filter_ = this; }

}  // namespace engine
