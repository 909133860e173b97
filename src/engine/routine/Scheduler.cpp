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
  Wait::For wait = Wait::For::RealTime;
  double due = 0;
  std::int64_t waitingSince = 0;
  bool over = false;
};

namespace {

/// Sixty frames of a sixtieth make one second, although the sum falls just short of it.
constexpr double kRoundingSlack = 1e-6;

bool IsDue(const RunningRoutine& routine, Phase phase) {
  if (routine.wait == Wait::For::PhysicsStep) return phase == Phase::AfterPhysics;
  if (routine.wait == Wait::For::EndOfFrame) return phase == Phase::EndOfFrame;
  if (phase != Phase::Routines || routine.waitingSince == Time::Frame()) return false;
  return (routine.wait == Wait::For::RealTime ? Time::RealNow() : Time::Now()) + kRoundingSlack >= routine.due;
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
  routine.wait = kind;
  routine.due = (kind == For::RealTime ? Time::RealNow() : Time::Now()) + seconds;
  routine.waitingSince = Time::Frame();
}

bool RoutineHandle::IsRunning() const {
  const auto routine = routine_.lock();
  return routine && !routine->over;
}

void RoutineHandle::Stop() const {
  if (const auto routine = routine_.lock()) routine->over = true;
}

std::string_view RoutineHandle::Name() const {
  const auto routine = routine_.lock();
  return routine ? routine->name : std::string_view();
}

RoutineHandle Scheduler::Add(Component& owner, std::string_view name, Routine routine) {
  const Routine::Frame frame = routine.frame_;
  routines_.push_back(
      std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), owner, std::string(name), frame}));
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
  routine.over = true;
  faults::Guard(routine.owner.Get(), [&] { routine.routine.await_resume(); });
}

int Scheduler::Count() const {
  return static_cast<int>(std::ranges::count_if(routines_, [](const auto& routine) { return !routine->over; }));
}

void Scheduler::Run(Phase phase) {
  if (phase != Phase::AfterPhysics && phase != Phase::Routines && phase != Phase::EndOfFrame) return;
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    RunningRoutine& routine = *routines_[i];
    if (!routine.over && IsDue(routine, phase)) Resume(routine);
  }
  // Frames are freed only here, where none of them is executing.
  if (phase == Phase::EndOfFrame) std::erase_if(routines_, [](const auto& routine) { return routine->over; });
}

}  // namespace engine
