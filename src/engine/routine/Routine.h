#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <string_view>
#include <utility>

namespace engine {

struct RunningRoutine;

/// A function that waits across frames; see Component::StartRoutine. It can await a Wait or another Routine.
///
///     Routine Lamp::Blink(int times) {
///       for (int i = 0; i < times; ++i) {
///         bulb->SetActive(!bulb->IsActive());
///         co_await Seconds(0.5f);
///       }
///     }
///
/// Take arguments by value, and never make a lambda with captures a routine: both would dangle after the first wait.
class Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  /// Goes back to the routine that awaited this one, if any.
  struct Return : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
  };

  struct promise_type {
    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Return final_suspend() const noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const noexcept { return false; }
  Frame await_suspend(Frame caller) const noexcept;
  void await_resume() const;

 private:
  friend class Scheduler;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// What a routine waits for. A timed wait lasts at least one frame.
struct Wait : std::suspend_always {
  enum class For { ScaledTime, RealTime, PhysicsStep, EndOfFrame };
  For kind = For::RealTime;
  double seconds = 0;

  void await_suspend(Routine::Frame frame) const;
};

inline Wait Seconds(double seconds) { return {{}, Wait::For::ScaledTime, seconds}; }
inline Wait RealSeconds(double seconds) { return {{}, Wait::For::RealTime, seconds}; }
inline Wait NextFrame() { return RealSeconds(0); }
inline Wait PhysicsStep() { return {{}, Wait::For::PhysicsStep}; }
inline Wait EndOfFrame() { return {{}, Wait::For::EndOfFrame}; }

/// A routine that was started. An empty handle is one that is not running.
class RoutineHandle {
 public:
  bool IsRunning() const;
  /// From inside the routine itself, it still runs up to its next wait.
  void Stop() const;
  std::string_view Name() const;

 private:
  friend class Scheduler;
  std::weak_ptr<RunningRoutine> routine_;
};

}  // namespace engine
