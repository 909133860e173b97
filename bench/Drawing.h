#pragma once

#include <benchmark/benchmark.h>

#include "engine/scene/World.h"

namespace bench {

/// Times whole frames of a world at 540 x 960, each run and then drawn to its last pixel. The benchmark "LitSurface" is
/// the yardstick for these: a frame that only fills the screen once with a lit, fogged surface.
void DrawFrames(engine::World& world, benchmark::State& state);

}  // namespace bench
