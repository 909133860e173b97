#pragma once

#include <cstdint>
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

  /// What a routine waits for. Kept apart from the routines, so that a look down the list for those that are due
  /// stays in a few lines of the cache.
  struct Timing {
    double due = 0;
    std::int64_t waitingSince = 0;
    Wait::For wait = Wait::For::RealTime;
    bool over = false;
  };

 private:
  static void Resume(RunningRoutine& routine);
  /// Drops the routines that are over.
  void Forget();

  /// Place by place with the routines, and made before them: a routine that ends may still ask after another.
  std::vector<Timing> timetable_;
  std::vector<std::shared_ptr<RunningRoutine>> routines_;
};

}  // namespace engine
