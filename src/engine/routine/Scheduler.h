#pragma once

#include <memory>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

/// Resumes a world's routines when their waits are over, in the order they were started.
class Scheduler final : public System {
 public:
  /// Takes a routine on, without running any of it.
  RoutineHandle Add(Component& owner, std::string_view name, Routine routine);
  static void Resume(const RoutineHandle& handle);
  /// Runs the rest of a routine at once, without its waits. Only for one that ends by itself, and not from inside it.
  static void Finish(const RoutineHandle& handle);
  int Count() const;

  void Run(Phase phase) override;

 private:
  static void Resume(RunningRoutine& routine);

  std::vector<std::shared_ptr<RunningRoutine>> routines_;
};

}  // namespace engine
