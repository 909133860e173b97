/*
 * Plays clips by name through one mixer and tells the node's components when the leading clip
 * passes an event. Play and CrossFade start a track, Advance steps it and then sends the events,
 * and Apply writes the pose. A clip's rate is its set speed times its tempo, and both are looked
 * up by name.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>

#include "engine/scene/Faults.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(ClipPlayer);

void ClipPlayer::Event::Describe(Fields& fields) { BIND(fields, clip, time, name); }

void ClipPlayer::Describe(Fields& fields) {
  Poser::Describe(fields);
  BIND(fields, clip, wrap, events, tempo);
}

void ClipPlayer::Loaded() {
  // Having no model is no error here; the clip names just go unchecked.
  if (!PosedModel()) return;
  if (!clip.empty() && !Has(clip)) throw FatalError(Path() + ": the model has no clip \"" + clip + "\"");
  for (const Event& event : events) {
    if (!Has(event.clip) || event.time < 0 || event.time > Length(event.clip)) {
      throw FatalError(Path() + ": the event \"" + event.name + "\" lies in no clip of the model");
    }
  }
}

void ClipPlayer::Enabled() {
  Poser::Enabled();
  // A clip that was started before enabling is kept.
  if (!mixer_.Lead()) Play(clip);
}

void ClipPlayer::Disabled() {
  Poser::Disabled();
  Stop();
}

float ClipPlayer::Length(std::string_view name) const {
  const AnimationClip* found = FindClip(name);
  return found ? found->length : 0;
}

float ClipPlayer::Speed(std::string_view name) const {
  const auto found = speeds_.find(name);
  return found == speeds_.end() ? 1 : found->second;
}

void ClipPlayer::SetSpeed(std::string_view name, float speed) {
  speeds_[std::string(name)] = speed;
  // Only the leading clip needs the change now; others read their rate when they start.
  if (IsPlaying(name)) mixer_.Lead()->speed = Rate(name);
}

float ClipPlayer::Rate(std::string_view name) const {
  const auto found = tempo.find(std::string(name));
  // This map has no transparent comparison, unlike speeds_, so the name must become a string. A
  // speed of 2 with a tempo of 0.5 gives 1.
  return Speed(name) * (found == tempo.end() ? 1 : found->second);
}

void ClipPlayer::CrossFade(std::string_view name, std::optional<float> from, float seconds) {
  const AnimationClip* found = FindClip(name);
  if (!found) return;
  const float speed = Rate(name);
  mixer_.Use(PosedModel());
  // The track keeps its own copy of the wrap mode, so a later change leaves it as it is.
  mixer_.Start({.clip = found, .loops = wrap == Wrap::Loop, .speed = speed, .fadeSeconds = seconds});
  // Must follow Start, since it moves the leading track. A backward clip sets out from its end,
  // because at 0 it would have nowhere left to go.
  SetPosition(from.value_or(speed < 0 ? found->length : 0));
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
  const ClipMixer::Track* lead = mixer_.Lead();
  return lead && lead->clip && lead->clip->name == name && !lead->finished;
}

float ClipPlayer::Position() const { return mixer_.Lead() ? mixer_.Lead()->time : 0; }

void ClipPlayer::SetPosition(float seconds) {
  ClipMixer::Track* lead = mixer_.Lead();
  // Only the time moves, not the stretch of the last step, so events that are jumped over are not
  // sent.
  if (lead && lead->clip) lead->time = std::clamp(seconds, 0.0f, lead->clip->length);
}

void ClipPlayer::Advance(float seconds) {
  mixer_.Use(PosedModel());
  mixer_.Advance(seconds);
  const ClipMixer::Track* lead = mixer_.Lead();
  if (!lead || !lead->clip) return;

  // A listener may start another clip or put this object away, so what is due is settled first.
  std::vector<std::string> due;
  for (const Event& event : events) {
    if (event.clip == lead->clip->name && lead->Passed(event.time)) due.push_back(event.name);
  }
  // From here on `lead` may dangle, as a listener can start or stop clips; only the copied names
  // are used.
  for (const std::string& name : due) {
    // Asked again for each event, because the listener before may have ended this component.
    if (IsLive()) node->Notify([&](Component& listener) { listener.ClipEvent(name); });
  }
}

void ClipPlayer::Apply(Pose& pose) {
  mixer_.Use(PosedModel());
  mixer_.Apply(pose);
}

}  // namespace engine
