/*
 * Keeps a stack of clip tracks, oldest first, and blends them into a pose. Start puts a track on
 * top, Advance moves times and weights and drops what a fully faded-in track hides, and Apply
 * mixes from the bottom up. The tracks point to clips inside the model, so after a swap Use must
 * run before they are stepped or sampled.
 */
#include "engine/animation/ClipMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Model.h"

namespace engine {
namespace {

void Step(ClipMixer::Track& track, float seconds) {
  // The fade ignores the clip's speed: with 0.5 seconds of fade, a step of 0.1 adds 0.2 to the
  // weight.
  track.weight = track.fadeSeconds > 0 ? std::min(track.weight + seconds / track.fadeSeconds, 1.0f) : 1;
  // Set before the early return, so that a held track covers an empty stretch and passes no moment
  // twice.
  track.stepFrom = track.stepTo = track.time;
  if (!track.clip || track.finished) return;

  const float length = track.clip->length;
  track.stepTo += seconds * track.speed;
  if (track.loops && length > 0) {
    // Rounding down also wraps clips that run backwards: with a length of 2, -0.5 becomes 1.5.
    track.time = track.stepTo - length * std::floor(track.stepTo / length);
  } else {
    track.time = std::clamp(track.stepTo, 0.0f, length);
    // Only a step beyond either end finishes the clip; landing exactly on the end does not yet.
    track.finished = track.time != track.stepTo;
  }
}

}  // namespace

bool ClipMixer::Track::Passed(float moment) const {
  if (!clip || stepFrom == stepTo) return false;
  // A step takes in where it starts and leaves out where it ends, so that no moment belongs to two.
  const bool forward = stepTo > stepFrom;
  if (loops && clip->length > 0) {
    // Shifts the moment to its first repeat from the step's start on. With a length of 2, a step
    // from 1.9 to 2.1 moves moment 0 to 2, which it passes.
    const float rounds = (stepFrom - moment) / clip->length;
    moment += clip->length * (forward ? std::ceil(rounds) : std::floor(rounds));
  }
  return forward ? stepFrom <= moment && moment < stepTo : stepTo < moment && moment <= stepFrom;
}

bool ClipMixer::Track::ReachedEnd() const { return !clip || finished || stepTo >= clip->length || stepTo < 0; }

void ClipMixer::Use(const Asset<Model>& model) {
  if (model == model_) return;
  for (Track& track : tracks_) {
    // A clip that the new model lacks becomes none, and its track then shows what lies under the
    // mixer.
    if (track.clip) track.clip = model ? model->FindClip(track.clip->name) : nullptr;
  }
  model_ = model;
}

void ClipMixer::Start(Track track) {
  // Nothing of a track that never had a step has shown, so there is nothing to fade from.
  if (!tracks_.empty() && tracks_.back().weight == 0) tracks_.pop_back();
  if (track.fadeSeconds <= 0) tracks_.clear();
  // The first track has nothing to fade from, so it starts at full weight.
  track.weight = tracks_.empty() ? 1 : 0;
  tracks_.push_back(track);
}

void ClipMixer::Advance(float seconds) {
  for (Track& track : tracks_) Step(track, seconds);
  while (tracks_.size() > 1 && tracks_[1].weight >= 1) tracks_.erase(tracks_.begin());
}

void ClipMixer::Apply(Pose& pose, int root) const {
  if (!model_) return;
  const Skeleton& skeleton = model_->skeleton;
  // Copied before the loop writes to the pose, because a track without a clip must bring back what
  // was there before this mixer.
  const Pose under = pose;
  Pose sampled;
  for (const Track& track : tracks_) {
    // Sample writes only what the clip has channels for, so the rest must come from the rest pose
    // and not from the previous track.
    sampled = track.clip ? skeleton.rest : under;
    if (track.clip) track.clip->Sample(track.time, sampled);
    for (int bone = 0; bone < static_cast<int>(pose.size()); ++bone) {
      if (!skeleton.IsWithin(bone, root)) continue;
      pose[bone] = track.weight >= 1 ? sampled[bone] : Mix(pose[bone], sampled[bone], track.weight);
    }
  }
}

}  // namespace engine
