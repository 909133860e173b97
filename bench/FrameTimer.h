#pragma once

#include <functional>
#include <memory>

#include "Figures.h"
#include "Playthrough.h"

namespace bench {

/// What a drawn frame may cost in lit surfaces: frames that only fill the screen once with a lit, fogged surface.
constexpr double kMedianBudget = 6;
constexpr double kSlowBudget = 9;

inline const std::string kChanges = "Changes of scene and panel, in frames of 1/60 s";
constexpr double kChangeBudget = 15;

/// Times whole frames of a playthrough at 540 x 960, each run and then drawn to its last pixel. It draws the lit
/// surface between them, so that whatever else the machine is doing weighs on both sides of a ratio.
class FrameTimer {
 public:
  explicit FrameTimer(Playthrough& play);
  ~FrameTimer();

  /// The seconds of the next frame. `before` counts as part of it.
  double Frame(const std::function<void()>& before = [] {});
  /// The median seconds of all the lit surfaces so far.
  double LitSurface();

  /// Times that many frames, and reports their median and their 99th percentile against the budgets.
  void Hold(
      benchmark::State& state, const std::string& what, int frames, const std::function<void()>& before = [] {});

 private:
  double Draw(engine::Screen& screen, engine::World& world);
  double DrawLitSurface();
  void TimeLitSurfaces();

  Playthrough& play_;
  platform::HeadlessContext context_;
  engine::Screen screen_;
  /// Its own screen, as the game's would not take turns with another world.
  engine::Screen surfaceScreen_;
  std::unique_ptr<engine::World> surface_;
  std::vector<double> surfaceSeconds_;
  int surfaceDraws_ = 0;
  int frames_ = 0;
};

}  // namespace bench
