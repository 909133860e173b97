#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/scene/Journal.h"

namespace engine {
namespace {

constexpr float kLowestPitch = 0.01f;
/// A spatial sound nearer than this is at its full volume; beyond, it fades with the inverse of the distance.
constexpr float kFullVolumeDistance = 1;
/// Copies of a clip that start together add up wave for wave: a blast that hits twenty enemies would be twenty times as
/// loud as one hit. Only this many are heard.
constexpr int kMostInUnison = 2;

}  // namespace

Audio::~Audio() {
  if (!output_) return;
  output_->SetLowPass(std::nullopt);
  output_->SetPaused(false);
}

void Audio::Prepare(Asset<AudioClip> clip) {
  if (AudioOutput* output = Output()) output->Prepare(std::move(clip));
}

void Audio::SetPaused(Pause cause, bool paused) {
  const unsigned bit = 1U << static_cast<unsigned>(cause);
  const bool wasPaused = IsPaused();
  pauses_ = paused ? pauses_ | bit : pauses_ & ~bit;
  // At once: no frame need follow a pause.
  if (IsPaused() != wasPaused && Output()) output_->SetPaused(IsPaused());
}

void Audio::Run(Phase phase) {
  if (phase != Phase::EndOfFrame || IsPaused()) return;
  // The output comes first, so that a new sound is heard from its very start.
  if (Output()) {
    output_->SetLowPass(filter_ && filter_->IsLive() ? std::optional(filter_->cutoff) : std::nullopt);
    ChooseSounds();
    AssignVoices();
    output_->Advance(Time::RealDelta());
  }
  Advance(Time::RealDelta());
}

void Audio::Start(AudioSource& source, Asset<AudioClip> clip, bool oneShot) {
  if (!clip || !source.IsLive()) return;
  if (!source.mute) Journal::Note("sound", clip->name);
  ++source.sounds_;
  sounds_.push_back({source, std::move(clip), oneShot});
}

void Audio::Stop(AudioSource& source, Which which) {
  std::erase_if(sounds_, [&](Sound& sound) {
    if (sound.source.Get() != &source || (sound.oneShot && which == Which::MainClip)) return false;
    Silence(sound);
    --source.sounds_;
    return true;
  });
}

void Audio::Advance(double seconds) {
  std::erase_if(sounds_, [&](Sound& sound) {
    sound.position += seconds * std::max(sound.source->pitch, kLowestPitch);
    if (sound.Loops()) sound.position = std::fmod(sound.position, sound.clip->seconds);
    if (sound.position < sound.clip->seconds) return false;
    // The device runs a little behind the clock, and is left to finish.
    FreeVoice(sound);
    --sound.source->sounds_;
    return true;
  });
}

void Audio::ChooseSounds() {
  std::vector<Sound*> audible;
  for (auto sound = sounds_.rbegin(); sound != sounds_.rend(); ++sound) {
    sound->chosen = false;
    if (sound->source->mute || sound->source->volume <= 0) continue;
    const auto inUnison = std::ranges::count_if(
        audible, [&](const Sound* other) { return other->clip == sound->clip && other->position == sound->position; });
    if (inUnison < kMostInUnison) audible.push_back(&*sound);
  }
  // Among equals a loop comes first, as its gap would be noticed, and then the newest.
  std::ranges::stable_sort(audible, {},
                           [](const Sound* sound) { return std::tuple(sound->source->priority, !sound->Loops()); });
  audible.resize(std::min<std::size_t>(audible.size(), AudioOutput::kVoices));
  for (Sound* sound : audible) sound->chosen = true;
}

void Audio::AssignVoices() {
  for (Sound& sound : sounds_) {
    if (!sound.chosen) Silence(sound);
  }
  for (Sound& sound : sounds_) {
    if (!sound.chosen) continue;
    const AudioOutput::Mix mix = MixOf(sound);
    if (sound.voice == kNoVoice) {
      sound.voice = freeVoices_.front();
      freeVoices_.erase(freeVoices_.begin());
      output_->Play(sound.voice, sound.clip, sound.position, mix);
    } else if (mix != sound.mix) {
      output_->Adjust(sound.voice, mix);
    }
    sound.mix = mix;
  }
}

void Audio::Silence(Sound& sound) {
  if (sound.voice != kNoVoice) output_->Stop(sound.voice);
  FreeVoice(sound);
}

void Audio::FreeVoice(Sound& sound) {
  if (sound.voice != kNoVoice) freeVoices_.push_back(std::exchange(sound.voice, kNoVoice));
}

AudioOutput::Mix Audio::MixOf(const Sound& sound) const {
  const AudioSource& source = *sound.source;
  AudioOutput::Mix mix{std::min(source.volume, 1.0f), std::max(source.pitch, kLowestPitch),
                       std::clamp(source.pan, -1.0f, 1.0f), sound.Loops()};
  if (source.spatialBlend > 0 && listener_ && listener_->IsLive()) {
    const float blend = std::min(source.spatialBlend, 1.0f);
    const Vec3 offset = source.node->Position() - listener_->node->Position();
    mix.volume *= std::lerp(1.0f, kFullVolumeDistance / std::max(glm::length(offset), kFullVolumeDistance), blend);
    mix.pan = std::lerp(mix.pan, glm::dot(Normalized(offset), listener_->node->Right()), blend);
  }
  return mix;
}

AudioOutput* Audio::Output() {
  if (!output_ && (output_ = World::Current().Provided<AudioOutput>())) {
    for (int voice = 0; voice < AudioOutput::kVoices; ++voice) freeVoices_.push_back(voice);
  }
  return output_;
}

}  // namespace engine
