/*
 * Runs an effect from stored batches of births, without moving particles one by one. LateUpdate
 * and Simulate both lead to Advance, which has Emit find the bursts and steady births that fall
 * within the step and Bear store them as litters. Draw then derives each particle's age from its
 * litter. Emission is timed by played_, which Play sets back to zero, while births and ages are
 * measured on clock_, which runs on, so particles in the air survive a restart.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace engine {

REGISTER_COMPONENT(ParticleSystem);

namespace {

/// The beats 0, period, 2 * period ... that fall in [from, to): the number of the first, and how many.
struct Beats {
  // With a period of 0.5, a span from 0.6 to 1.6 gives first 2 and count 2: the beats at 1.0 and
  // 1.5. The count can be negative, as when the span ends well before 0.
  Beats(double period, double from, double to)
      : first(std::ceil(std::max(from, 0.0) / period)), count(TruncToInt(std::ceil(to / period) - first)) {}

  double first;
  int count;
};

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
  BIND(fields, startColor, duration, looping, playOnEnable, realTime, headStart);
  fields.Add("emitters", emitters_);
}

void ParticleSystem::Loaded() {
  // Emit divides by the duration of a looping system.
  if (looping && duration <= 0) throw std::runtime_error("a looping particle system needs a duration");
}

template <class Action>
void ParticleSystem::ForEach(Reach reach, Action action) {
  if (reach == Reach::Alone) return action(*this);
  for (const Ref<ParticleSystem>& system : node->GetAllInChildren<ParticleSystem>()) action(*system);
}

void ParticleSystem::Play(Reach reach) {
  ForEach(reach, [](ParticleSystem& system) {
    if (!system.IsLive() || (system.looping && system.emitting_)) return;
    system.emitting_ = true;
    system.played_ = 0;
  });
}

void ParticleSystem::Stop(Reach reach) {
  ForEach(reach, [](ParticleSystem& system) { system.emitting_ = false; });
}

void ParticleSystem::Clear(Reach reach) {
  ForEach(reach, [](ParticleSystem& system) { system.litters_.clear(); });
}

void ParticleSystem::Simulate(float seconds, Reach reach) {
  ForEach(reach, [seconds](ParticleSystem& system) { system.Advance(seconds); });
}

bool ParticleSystem::IsPlaying() const { return emitting_ || !litters_.empty(); }

void ParticleSystem::SetEmissionRate(float perSecond) { rate_ = perSecond; }

void ParticleSystem::Enabled() {
  Renderer::Enabled();
  if (playOnEnable) Play(Reach::Alone);
}

// Nothing is born before this hook, so that whoever plays an effect can still put it in its place.
void ParticleSystem::LateUpdate() { Advance(realTime ? Time::RealDelta() : Time::Delta()); }

void ParticleSystem::Disabled() {
  Renderer::Disabled();
  Stop(Reach::Alone);
  Clear(Reach::Alone);
}

void ParticleSystem::Advance(double seconds) {
  if (!IsPlaying() || seconds <= 0) return;
  if (emitting_) {
    // Lengthening the first step backdates its births: looping with a head start of 2, a step of
    // 0.25 and a rate of 4, an undelayed emitter bears nine, aged 2.25 down to 0.25.
    if (played_ == 0) seconds += headStart;
    // Emit reads played_ and clock_ as they stood before the step, so both move on only
    // afterwards.
    for (const auto& entry : emitters_) Emit(entry.second, seconds);
    played_ += seconds;
    // At exactly End(), a last emitter of zero duration has yet to burst, hence `<=`.
    emitting_ = looping || played_ <= End();
  }
  clock_ += seconds;
  std::erase_if(litters_, [this](const Litter& litter) {
    return clock_ >=
           litter.firstBirth + litter.interval * static_cast<float>(litter.count - 1) + litter.emitter->life.y;
  });
}

void ParticleSystem::Emit(const Emitter& emitter, double seconds) {
  // This step on the emitter's own time, which starts after its delay.
  const double from = played_ - emitter.delay;
  const double to = played_ + seconds - emitter.delay;
  // What clock_ read when the emitter's own time was zero.
  const double origin = clock_ - from;

  if (looping) {
    const Beats loops(duration, from, to);
    for (int i = 0; i < loops.count; ++i) Bear(emitter, origin + (loops.first + i) * duration, 0, emitter.burst);
  } else if (from <= 0 && to > 0) {
    Bear(emitter, origin, 0, emitter.burst);
  }

  const float rate = emitter.rate > 0 ? rate_.value_or(emitter.rate) : 0;
  if (rate <= 0 || !std::isfinite(rate)) return;
  // Steady births keep their rhythm across loops. Without looping they end at `duration`; a later
  // span gives no positive count, which Bear turns away.
  const Beats births(1.0 / rate, from, looping ? to : std::min<double>(to, duration));
  Bear(emitter, origin + births.first / rate, 1 / rate, births.count);
}

void ParticleSystem::Bear(const Emitter& emitter, double firstBirth, float interval, int count) {
  if (count <= 0) return;
  const auto seed = static_cast<std::uint64_t>(Decoration().Range(0, std::numeric_limits<int>::max()));
  // The pointer outlasts this call because std::map keeps its elements in place.
  litters_.push_back({&emitter, firstBirth, interval, count, seed, emitter.worldSpace ? Pose() : EmitterPose{}});
}

EmitterPose ParticleSystem::Pose() const { return {node->Position(), node->Rotation(), std::abs(node->Scale().x)}; }

double ParticleSystem::End() const {
  float lastDelay = 0;
  for (const auto& entry : emitters_) lastDelay = std::max(lastDelay, entry.second.delay);
  return lastDelay + duration;
}

void ParticleSystem::Draw(DrawList& list) {
  if (litters_.empty()) return;
  const EmitterPose now = Pose();
  std::vector<QuadVertex> vertices;
  for (const auto& [name, emitter] : emitters_) {
    vertices.clear();
    for (const Litter& litter : litters_) {
      if (litter.emitter != &emitter) continue;
      for (int i = 0; i < litter.count; ++i) {
        // Subtracting in double before narrowing keeps ages precise when clock_ is large.
        const float age = static_cast<float>(clock_ - litter.firstBirth) - litter.interval * static_cast<float>(i);
        emitter.AppendParticle(vertices, list, emitter.worldSpace ? litter.pose : now, litter.seed + i, age,
                               startColor);
      }
    }
    emitter.look.Submit(list, vertices);
  }
}

}  // namespace engine
