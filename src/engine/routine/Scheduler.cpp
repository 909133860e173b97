#include "engine/routine/Scheduler.h"

#include <algorithm>

#include "engine/scene/Faults.h"

namespace engine {

struct RunningRoutine {
  Routine routine;
  Ref<Component> owner;
  std::string name;
  /// The innermost of the routines that await one another.
  std::coroutine_handle<> waiting;
  std::vector<Scheduler::Timing>* timetable = nullptr;
  /// In the timetable, as in the scheduler's list.
  std::size_t place = 0;

  Scheduler::Timing& Timing() const { return (*timetable)[place]; }
};

namespace {

/// Sixty frames of a sixtieth make one second, although the sum falls just short of it.
constexpr double kRoundingSlack = 1e-6;

/// The clocks, which stand still while the routines of a phase run.
struct Clocks {
  std::int64_t frame = Time::Frame();
  double now = Time::Now();
  double realNow = Time::RealNow();
};

bool IsDue(const Scheduler::Timing& timing, Phase phase, const Clocks& clocks) {
  if (timing.wait == Wait::For::PhysicsStep) return phase == Phase::AfterPhysics;
  if (timing.wait == Wait::For::EndOfFrame) return phase == Phase::EndOfFrame;
  if (phase != Phase::Routines || timing.waitingSince == clocks.frame) return false;
  return (timing.wait == Wait::For::RealTime ? clocks.realNow : clocks.now) + kRoundingSlack >= timing.due;
}

}  // namespace

Routine::Frame Routine::await_suspend(Frame caller) const noexcept {
  frame_.promise().running = caller.promise().running;
  frame_.promise().caller = caller;
  return frame_;
}

void Routine::await_resume() const {
  if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

void Wait::await_suspend(Routine::Frame frame) const {
  RunningRoutine& routine = *frame.promise().running;
  routine.waiting = frame;
  Scheduler::Timing& timing = routine.Timing();
  timing.wait = kind;
  timing.due = (kind == For::RealTime ? Time::RealNow() : Time::Now()) + seconds;
  timing.waitingSince = Time::Frame();
}

bool RoutineHandle::IsRunning() const {
  const auto routine = routine_.lock();
  return routine && !routine->Timing().over;
}

void RoutineHandle::Stop() const {
  if (const auto routine = routine_.lock()) routine->Timing().over = true;
}

std::string_view RoutineHandle::Name() const {
  const auto routine = routine_.lock();
  return routine ? routine->name : std::string_view();
}

RoutineHandle Scheduler::Add(Component& owner, std::string_view name, Routine routine) {
  const Routine::Frame frame = routine.frame_;
  routines_.push_back(std::make_shared<RunningRoutine>(
      RunningRoutine{std::move(routine), owner, std::string(name), frame, &timetable_, timetable_.size()}));
  timetable_.emplace_back();
  frame.promise().running = routines_.back().get();
  RoutineHandle handle;
  handle.routine_ = routines_.back();
  return handle;
}

void Scheduler::Resume(const RoutineHandle& handle) { Resume(*handle.routine_.lock()); }

void Scheduler::Finish(const RoutineHandle& handle) {
  while (handle.IsRunning()) Resume(handle);
}

void Scheduler::Resume(RunningRoutine& routine) {
  routine.waiting.resume();
  if (!routine.routine.frame_.done()) return;
  routine.Timing().over = true;
  faults::Guard(routine.owner.Get(), [&] { routine.routine.await_resume(); });
}

int Scheduler::Count() const { return static_cast<int>(std::ranges::count(timetable_, false, &Timing::over)); }

void Scheduler::Run(Phase phase) {
  if (phase != Phase::AfterPhysics && phase != Phase::Routines && phase != Phase::EndOfFrame) return;
  const Clocks clocks;
  // By index: a routine may start others, which wait for the next phase.
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    const Timing& timing = timetable_[i];
    if (!timing.over && IsDue(timing, phase, clocks)) Resume(*routines_[i]);
  }
  if (phase == Phase::EndOfFrame) Forget();
}

// Frames are freed only here, where none of them is executing, and once both lists are in order again.
void Scheduler::Forget() {
  std::vector<std::shared_ptr<RunningRoutine>> ended;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    if (timetable_[i].over) {
      ended.push_back(std::move(routines_[i]));
      continue;
    }
    if (kept != i) {
      routines_[kept] = std::move(routines_[i]);
      timetable_[kept] = timetable_[i];
      routines_[kept]->place = kept;
    }
    ++kept;
  }
  routines_.resize(kept);
  timetable_.resize(kept);
}

}  // namespace engine
