#include <benchmark/benchmark.h>

#include "Figures.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace bench {
namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60;

/// Rows of spheres that swing into their neighbours and out again, so that contacts begin and end all the time. The
/// crowd is equally dense whatever its size.
void AddMovers(int count) {
  constexpr int kPerRow = 10;
  constexpr float kSpacing = 2;
  for (int i = 0; i < count; ++i) {
    const int row = i / kPerRow;
    const Vec3 home = Vec3(i % kPerRow, 0, row) * kSpacing;
    const Ref<Node> node = Node::Create("Mover");
    node->SetPosition(home);
    node->Add<Collider>()->shape = ColliderShape::Sphere;
    const Vec3 swing = kRight * (i % 2 == 0 ? 0.8f : -0.8f);
    tween::Move(node, home + swing, Chance().Range(0.4f, 0.8f)).Loops(kForever, Loop::Yoyo);
  }
}

void RunFrames(World& world, benchmark::State& state) {
  for (int settling = 0; settling < 60; ++settling) world.Frame(kFrame);
  for ([[maybe_unused]] auto iteration : state) world.Frame(kFrame);
}

void MovingObjects(benchmark::State& state) {
  World world;
  AddMovers(static_cast<int>(state.range(0)));
  RunFrames(world, state);
}
BENCHMARK(MovingObjects)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
const Ratio kMoving("a frame of 1,000 moving objects with colliders and tweens, to one of 100", "MovingObjects/1000",
                    "MovingObjects/100", 12);

/// As in a pool: they have been in play, and were switched off.
void BesideInactiveObjects(benchmark::State& state) {
  World world;
  AddMovers(100);
  const Ref<Node> pool = Node::Create("Pool");
  for (int i = 0; i < state.range(0); ++i) {
    const Ref<Node> node = Node::Create("Pooled", pool);
    node->SetPosition(Vec3(i * 2, 10, 0));
    node->Add<Collider>();
  }
  world.Frame(2 * kFrame);
  for (const Ref<Node>& node : pool->Children()) node->SetActive(false);
  RunFrames(world, state);
}
BENCHMARK(BesideInactiveObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);
const Ratio kInactive("a frame of 100 moving objects beside 10,000 inactive ones, to one without",
                      "BesideInactiveObjects/10000", "MovingObjects/100", 1.1);

}  // namespace
}  // namespace bench
