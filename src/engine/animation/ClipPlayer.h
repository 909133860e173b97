#pragma once

#include <map>
#include <optional>

#include "engine/animation/ClipMixer.h"
#include "engine/animation/Poser.h"
#include "engine/base/Enum.h"

namespace engine {

NAMED_ENUM(Wrap, Once, Loop);

/// Plays a model's clips by name, one at a time. Asking for a clip that the model lacks does nothing. Disabling it
/// stops the clip; the clips' speeds are kept.
///
///     "ClipPlayer": { "clip": "Walk", "events": [{ "clip": "Attack_01", "time": 0.8, "name": "PlayAtk" }] }
class ClipPlayer : public Poser {
 public:
  static constexpr float kFadeSeconds = 0.3f;

  /// When the playing clip passes `time`, every component of this node gets ClipEvent(name).
  struct Event {
    void Describe(Fields& fields);

    std::string clip;
    float time = 0;
    std::string name;
  };

  /// Starts by itself when this is enabled.
  std::string clip;
  /// For the clips started from now on. One that plays once holds its last frame.
  Wrap wrap = Wrap::Loop;
  std::vector<Event> events;
  /// A factor on the speed of each clip named here, to fit a gait to a pace it was not made for.
  std::map<std::string, float> tempo;

  bool Has(std::string_view name) const { return FindClip(name) != nullptr; }
  /// In seconds at speed 1; 0 for a missing clip.
  float Length(std::string_view name) const;
  float Speed(std::string_view name) const;
  /// Holds for that clip, now and whenever it plays again. A negative speed plays it backwards.
  void SetSpeed(std::string_view name, float speed);

  /// Starts the clip afresh, even if it is playing: `from` seconds into it, or else at the end it sets out from.
  void Play(std::string_view name, std::optional<float> from = {}) { CrossFade(name, from, 0); }
  void CrossFade(std::string_view name, std::optional<float> from = {}, float seconds = kFadeSeconds);
  /// Back to the rest pose.
  void Stop() { mixer_.Clear(); }
  /// Started last, and not yet over.
  bool IsPlaying(std::string_view name) const;
  /// Seconds into the clip that was started last.
  float Position() const;
  void SetPosition(float seconds);

  void Describe(Fields& fields) override;
  void Loaded() override;
  void Enabled() override;
  void Disabled() override;
  void Advance(float seconds) override;
  void Apply(Pose& pose) override;

 private:
  float Rate(std::string_view name) const;

  ClipMixer mixer_;
  std::map<std::string, float, std::less<>> speeds_;
};

}  // namespace engine
