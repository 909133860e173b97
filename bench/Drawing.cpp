/*
 * Draws worlds to an offscreen context and times the frames, with one plain lit surface as the
 * measure for six roads full of walkers. Each benchmark builds its world untimed and hands it to
 * DrawFrames, which owns the context and the screen for that run. The ratios at the end tie each
 * road to the surface by benchmark name.
 */
#include "Drawing.h"

#include <fmt/core.h>

#include "Ratio.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Lights.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "platform/Environment.h"
#include "platform/HeadlessContext.h"

namespace bench {

using namespace engine;

void DrawFrames(World& world, benchmark::State& state) {
  constexpr int kWidth = 540;
  constexpr int kHeight = 960;
  // The context comes before the screen, so that it exists for as long as the screen does.
  const platform::HeadlessContext context(kWidth, kHeight);
  Screen screen;
  const auto frame = [&] {
    world.Frame(1.0 / 60);
    screen.Draw(world, kWidth, kHeight);
    // Reading any of the picture waits for all of it.
    screen.Read(1, 1);
  };
  // Five frames go untimed, so that the work of the first ones does not count.
  for (int settling = 0; settling < 5; ++settling) frame();
  for ([[maybe_unused]] auto iteration : state) frame();
}

namespace {

void LitSurface(benchmark::State& state) {
  const AssetFolders folders({platform::environment::AssetFolder()});
  World world;
  LoadTemplate("Templates/scene/MainCamera")->Clone();
  // Far enough that the fog does not spare any of the surface from being drawn.
  Atmosphere::Main()->fogEnd = 80;

  Mesh ground{.indices = {0, 1, 2, 0, 2, 3}};
  for (const Vec3 corner : {Vec3(-40, 0, -50), Vec3(40, 0, -50), Vec3(40, 0, 30), Vec3(-40, 0, 30)}) {
    ground.vertices.push_back({corner, {0, 127, 0, 0}, {120, 120, 120, 255}});
    ground.bounds.TakeIn(corner);
  }
  // Copies the bounds, so it has to follow the loop that takes in all four corners.
  ground.strips = {{0, 6, ground.bounds}};
  Node::Create("Ground")->Add<ModelRenderer>()->model = std::make_shared<Model>(Model{{ground}});
  DrawFrames(world, state);
}
BENCHMARK(LitSurface)->Unit(benchmark::kMillisecond)->UseRealTime();

void WalkersOnRoad(benchmark::State& state) {
  const AssetFolders folders({platform::environment::AssetFolder()});
  World world;
  Scenes::Current().LoadNow(fmt::format("BattleScene{}", state.range(0)));
  for (int i = 0; i < 40; ++i) {
    const Ref<Node> walker = Node::Create("Walker");
    // One walker per unit of depth, from z = -38 to z = 1, at a random place across the road.
    walker->SetPose({Chance().Range(-3.5f, 5.0f), 0, -38.0f + i}, FromEuler({0, 180, 0}));
    const Ref<ModelRenderer> renderer = walker->Add<ModelRenderer>();
    // The four models take turns: walker 5 gets Walker_B.
    renderer->model = assets::Load<Model>(fmt::format("Models/enemies/Walker_{}", "ABCD"[i % 4]));
    renderer->shadowRadius = 1;
    walker->Add<ClipPlayer>()->Play("Walk_01", Chance().Value());
  }
  DrawFrames(world, state);
}
BENCHMARK(WalkersOnRoad)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime();

const std::vector<Ratio> kRoads = [] {
  std::vector<Ratio> ratios;
  // The six roads here must match DenseRange(0, 5) above, which includes both ends, as a ratio is
  // reported only if both its benchmarks ran.
  for (int road = 0; road < 6; ++road) {
    ratios.emplace_back(fmt::format("a drawn frame of 40 walkers on road {}, to one of a lit surface", road),
                        fmt::format("WalkersOnRoad/{}", road), "LitSurface", 6);
  }
  return ratios;
}();

}  // namespace
}  // namespace bench
