#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/effects/Emitter.h"

namespace engine {

/// An effect made of particles: any number of named emitters that start and stop together. A frame only notes which
/// particles were born; they are worked out when drawn. Deactivating the node stops and clears it.
class ParticleSystem : public Renderer {
 public:
  /// Whether an operation also reaches the systems on the node's active descendants.
  enum class Reach { WithChildren, Alone };

  /// Starts from the beginning, leaving the particles that are in the air. A looping system that runs just runs on.
  void Play(Reach reach = Reach::WithChildren);
  /// Emits no more; the particles live out their lives.
  void Stop(Reach reach = Reach::WithChildren);
  /// Removes the particles.
  void Clear(Reach reach = Reach::WithChildren);
  /// Moves on by that long, whatever the clocks say.
  void Simulate(float seconds, Reach reach = Reach::WithChildren);
  /// Emitting, or some of its own particles may still live.
  bool IsPlaying() const;
  /// Sets the particles a second of each emitter that has a rate.
  void SetEmissionRate(float perSecond);

  /// Multiplies the colour of the particles.
  Color startColor{kWhite};
  /// How long it emits, or how long a loop lasts.
  float duration = 0;
  bool looping = false;
  bool playOnEnable = true;
  /// Runs on real time, so also while the game is paused.
  bool realTime = false;
  /// It starts as if it had already run for that long.
  float headStart = 0;

  void Describe(Fields& fields) override;
  void Loaded() override;
  void Enabled() override;
  void LateUpdate() override;
  void Disabled() override;
  void Draw(DrawList& list) override;

 private:
  /// Particles of one emitter that were born in one step, `interval` apart.
  struct Litter {
    const Emitter* emitter;
    double firstBirth;
    float interval;
    int count;
    std::uint64_t seed;
    EmitterPose pose;
  };

  template <class Action>
  void ForEach(Reach reach, Action action);
  void Advance(double seconds);
  void Emit(const Emitter& emitter, double seconds);
  void Bear(const Emitter& emitter, double firstBirth, float interval, int count);
  EmitterPose Pose() const;
  /// When the last emitter has finished, counted from Play.
  double End() const;

  std::map<std::string, Emitter> emitters_;
  std::optional<float> rate_;
  std::vector<Litter> litters_;
  /// The system's own time, and how much of it has passed since Play.
  double clock_ = 0;
  double played_ = 0;
  bool emitting_ = false;
};

}  // namespace engine
