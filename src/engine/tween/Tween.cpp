/*
 * Plays tweens and sequences, both of which are Timelines. The current world's Tweens system owns
 * them and advances each one once a frame, while Tween and Sequence are weak handles whose calls
 * do nothing once the timeline is gone. A sequence is a timeline with steps instead of an apply
 * function: it takes over the tweens added to it and passes its own time on to them. Loops are
 * counted in AdvanceTo, and ShowLoop and ShowBackwards set the values for a moment within one
 * loop.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/scene/Faults.h"
#include "engine/scene/World.h"

namespace engine {

/// A tween or a sequence: something that can be shown at any moment of its life.
struct Timeline {
  struct Step {
    double at;
    std::shared_ptr<Timeline> timeline;
  };

  Ref<Object> target;
  // Whoever receives the handlers. The timeline dies with any one of them, as it does with its
  // target.
  std::vector<Ref<Object>> owners;
  std::function<void()> begin;
  std::function<void(float)> apply;
  std::array<std::function<void()>, 3> handlers;
  /// Of a sequence, by time.
  std::vector<Step> steps;
  // Where the last appended step starts, which is where Join puts the next one.
  double lastAppended = 0;

  /// Of one loop.
  double seconds = 0;
  double delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  Loop loopKind = Loop::Restart;
  bool realTime = false;

  // Counts the delay too; AdvanceTo takes it off.
  double elapsed = 0;
  int loopsDone = 0;
  // Outlasts Rewind, so the starting values that begin reads are read only once.
  bool begun = false;
  bool finished = false;
  bool paused = false;
  bool killed = false;
  // Set once a sequence drives it. Tweens then drops it from its list, and the sequence's step
  // keeps it in existence.
  bool inSequence = false;

  double Length() const { return loops == kForever ? std::numeric_limits<double>::infinity() : seconds * loops; }
  bool IsAlive() const { return !killed && target && std::ranges::all_of(owners, &Ref<Object>::operator bool); }
  bool IsPlaying() const { return !finished && !inSequence && IsAlive(); }

  void AdvanceTo(double time);
  void ShowLoop(double time);
  void ShowBackwards(double time);
  void Rewind();
  void Call(int moment) const;
};

namespace {

// Sums of frame lengths can fall a hair short of a boundary. Without the slack, a loop or step due
// now would wait another frame.
constexpr double kRoundingSlack = 1e-6;
// Indices into Timeline::handlers. Tween::On uses the number of its Moment for the same array, so
// the two orders must agree.
enum { kOnUpdate, kOnLoop, kOnComplete };

class Tweens final : public System {
 public:
  static std::vector<std::shared_ptr<Timeline>>& All() { return World::Current().Get<Tweens>().all_; }

  void Run(Phase phase) override {
    if (phase != Phase::Tweens) return;
    // What a callback starts begins in the next frame.
    for (std::size_t i = 0, count = all_.size(); i < count; ++i) {
      // The reference holds even if a callback starts a tween and the list moves, since the list
      // has only pointers and nothing is erased until the loop is over.
      Timeline& timeline = *all_[i];
      const float delta = timeline.realTime ? Time::RealDelta() : Time::Delta();
      // With the time scale at 0, scaled tweens stand still while those in real time go on.
      if (delta == 0 || timeline.paused || !timeline.IsPlaying()) continue;
      timeline.elapsed += delta;
      faults::Guard(timeline.target.Get(), [&] {
        try {
          timeline.AdvanceTo(timeline.elapsed);
        } catch (...) {
          // Otherwise a timeline that throws would be advanced again in the next frame.
          timeline.killed = true;
          throw;
        }
      });
    }
    std::erase_if(all_, [](const auto& timeline) { return !timeline->IsPlaying(); });
  }

 private:
  std::vector<std::shared_ptr<Timeline>> all_;
};

}  // namespace

void Timeline::AdvanceTo(double time) {
  time -= delay;
  if (finished || time < -kRoundingSlack || !IsAlive()) return;
  if (!std::exchange(begun, true) && begin) begin();

  // Each loop that has ended is shown at its end and gets its calls, even if several end in one
  // frame. With loops of 1 second, a jump to 2.5 finishes two and then shows the third at 0.5.
  while (time + kRoundingSlack >= seconds * (loopsDone + 1)) {
    ShowLoop(seconds);
    if (!IsAlive()) return;
    finished = ++loopsDone == loops;
    Call(kOnLoop);
    if (finished) return Call(kOnComplete);
    // After an odd number of yoyo loops the next one runs backwards over the finished steps, so
    // they are left alone. After an even number they have already been taken back, and only need
    // to be made ready to play again.
    if (loopKind != Loop::Yoyo || loopsDone % 2 == 0) {
      if (loopKind != Loop::Yoyo) ShowBackwards(0);
      for (const Step& step : steps) step.timeline->Rewind();
    }
    // An endless loop that takes no time plays once a frame.
    if (seconds <= 0 && loops == kForever) return;
  }
  ShowLoop(std::max(time - seconds * loopsDone, 0.0));
}

void Timeline::ShowLoop(double time) {
  if (!IsAlive()) return;
  const bool returning = loopKind == Loop::Yoyo && loopsDone % 2 == 1;
  if (apply) {
    // A timeline without length shows its end at once.
    const float fraction = seconds > 0 ? static_cast<float>(time / seconds) : 1;
    // In the third loop loopsDone is 2, so halfway through with linear ease apply gets 2.5.
    const float increments = loopKind == Loop::Incremental ? static_cast<float>(loopsDone) : 0;
    apply(increments + Eased(ease, returning ? 1 - fraction : fraction));
  } else if (returning) {
    ShowBackwards(seconds - time);
  } else {
    // By index: a call may add a step.
    for (std::size_t i = 0; i < steps.size() && steps[i].at <= time + kRoundingSlack && IsAlive(); ++i) {
      // A step at 1 gets 0.5 when the sequence is at 1.5. The steps are sorted by time, so the
      // loop can stop at the first that isn't due.
      steps[i].timeline->AdvanceTo(time - steps[i].at);
    }
  }
  Call(kOnUpdate);
}

// Undoes the steps back to that moment, the latest first, without their calls.
void Timeline::ShowBackwards(double time) {
  // Where several steps change the same property, the earliest must have the last word, so that
  // its starting value is the one that remains.
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    Timeline& nested = *step->timeline;
    if (!nested.begun || !nested.IsAlive()) continue;
    // A step that starts after this moment is clamped to 0 and so put back to its beginning.
    const double local = std::clamp(time - step->at - nested.delay, 0.0, nested.seconds);
    if (nested.apply)
      nested.apply(Eased(nested.ease, nested.seconds > 0 ? static_cast<float>(local / nested.seconds) : 0));
    nested.ShowBackwards(local);
  }
}

void Timeline::Rewind() {
  finished = false;
  loopsDone = 0;
  for (const Step& step : steps) step.timeline->Rewind();
}

void Timeline::Call(int moment) const {
  if (!handlers[moment] || !IsAlive()) return;
  // A copy, since the handler may replace itself.
  faults::Guard(owners.empty() ? target.Get() : owners.back().Get(), std::function(handlers[moment]));
}

Tween::Tween(Ref<Object> target, float seconds, std::function<void()> begin, std::function<void(float)> apply) {
  // The tween is listed at once and first advanced in a later run of the Tweens phase, so ease,
  // delay and handlers can still be set after construction.
  const auto& timeline = Tweens::All().emplace_back(std::make_shared<Timeline>());
  timeline->target = std::move(target);
  timeline->seconds = std::max(seconds, 0.0f);
  timeline->begin = std::move(begin);
  timeline->apply = std::move(apply);
  timeline_ = timeline;
}

Tween Tween::Ease(engine::Ease ease) const {
  if (const auto timeline = timeline_.lock()) timeline->ease = ease;
  return *this;
}

Tween Tween::Delay(float seconds) const {
  if (const auto timeline = timeline_.lock()) timeline->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween Tween::RealTime(bool real) const {
  if (const auto timeline = timeline_.lock()) timeline->realTime = real;
  return *this;
}

Tween Tween::Loops(int count, Loop kind) const {
  if (const auto timeline = timeline_.lock()) {
    // Any negative count means endless, and 0 counts as 1.
    timeline->loops = count < 0 ? kForever : std::max(count, 1);
    timeline->loopKind = kind;
  }
  return *this;
}

Tween Tween::On(Moment moment, Ref<Object> owner, std::function<void()> handler) const {
  if (const auto timeline = timeline_.lock()) {
    timeline->owners.push_back(std::move(owner));
    // A moment has one handler, and a later one replaces it. The earlier owner stays in the list,
    // so its end still stops the tween.
    timeline->handlers[static_cast<int>(moment)] = std::move(handler);
  }
  return *this;
}

bool Tween::IsAlive() const {
  const auto timeline = timeline_.lock();
  return timeline && !timeline->finished && timeline->IsAlive();
}

void Tween::Pause() const {
  if (const auto timeline = timeline_.lock()) timeline->paused = true;
}

void Tween::Resume() const {
  if (const auto timeline = timeline_.lock()) timeline->paused = false;
}

void Tween::Kill() const {
  // Only marks it: no handler is called, and the next run drops it. A tween inside a sequence is
  // left to the sequence.
  if (const auto timeline = timeline_.lock(); timeline && !timeline->inSequence) timeline->killed = true;
}

void Tween::Complete() const {
  const auto timeline = timeline_.lock();
  if (!timeline || !timeline->IsPlaying()) return;
  // Plays all remaining loops with their calls, even if the tween is paused. An endless one has no
  // end to show and is merely killed.
  if (timeline->loops != kForever) timeline->AdvanceTo(timeline->delay + timeline->Length());
  Kill();
}

float Tween::Duration() const {
  const auto timeline = timeline_.lock();
  return timeline ? static_cast<float>(timeline->Length()) : 0;
}

// Begins with no length and grows with each step. It must be filled before it first runs, since an
// empty one finishes at once.
Sequence::Sequence(Ref<Object> owner) : Tween(std::move(owner), 0, {}, {}) {}

Sequence Sequence::Append(const Tween& tween) const {
  // After appending A of 1 second and joining B of 2, the sequence is 2 long, so the next appended
  // step starts at 2.
  if (const auto timeline = timeline_.lock()) timeline->lastAppended = timeline->seconds;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  const auto timeline = timeline_.lock();
  return timeline ? Insert(static_cast<float>(timeline->lastAppended), tween) : *this;
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
  const auto timeline = timeline_.lock();
  const auto nested = tween.timeline_.lock();
  if (!timeline || !nested) return *this;
  // Its infinite length would leave the sequence without an end.
  if (nested->loops == kForever) throw std::logic_error("an endless tween cannot be part of a sequence");
  nested->inSequence = true;
  const double start = std::max(at, 0.0f);
  // A step goes behind those with the same time, so they play in the order they were added.
  timeline->steps.insert(std::ranges::upper_bound(timeline->steps, start, {}, &Timeline::Step::at), {start, nested});
  // At 2, with a delay of 0.5 and two loops of 1 second, the step ends at 4.5. Delay and loops are
  // read here, so they must be set before the tween is added.
  timeline->seconds = std::max(timeline->seconds, start + nested->delay + nested->Length());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (const auto timeline = timeline_.lock()) {
    // A Join after an interval starts together with the interval, not after it.
    timeline->lastAppended = timeline->seconds;
    timeline->seconds += std::max(seconds, 0.0f);
  }
  return *this;
}

Sequence Sequence::AppendCall(std::function<void()> call) const {
  const auto timeline = timeline_.lock();
  if (!timeline) return *this;
  timeline->lastAppended = timeline->seconds;
  return InsertCall(static_cast<float>(timeline->seconds), std::move(call));
}

Sequence Sequence::InsertCall(float at, std::function<void()> call) const {
  const auto timeline = timeline_.lock();
  if (!timeline) return *this;
  // A call is a tween of no length that completes as soon as its time comes. It is skipped when a
  // yoyo runs backwards, and comes again in each forward loop.
  return Insert(at, tween::Timer(timeline->target, 0).On(Moment::Complete, timeline->target, std::move(call)));
}

namespace tween {

Tween Timer(Ref<Object> target, float seconds) { return {std::move(target), seconds, {}, {}}; }

void Kill(const Ref<Object>& target) {
  for (const auto& timeline : Tweens::All()) {
    // Marks without erasing, so it can be called from a tween's handler while the list is being
    // run.
    if (!timeline->inSequence && timeline->target == target) timeline->killed = true;
  }
}

// Includes paused tweens, and counts a sequence as one, without its steps.
int Count() { return static_cast<int>(std::ranges::count_if(Tweens::All(), &Timeline::IsPlaying)); }

void Reserve(int tweens, int sequences) { Tweens::All().reserve(tweens + sequences); }

}  // namespace tween
}  // namespace engine
