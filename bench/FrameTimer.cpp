#include "FrameTimer.h"

#include <fmt/core.h>

#include <ctime>

#include "Timings.h"
#include "engine/render/Lights.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
/// So many of the game's frames take turns with so many lit surfaces.
constexpr int kFramesInTurn = 30;
constexpr int kSurfacesInTurn = 10;

std::unique_ptr<World> MakeLitSurface() {
  const World::Scope keepCurrent(World::Current());
  auto world = std::make_unique<World>();
  LoadTemplate("Templates/scene/MainCamera")->Clone();
  // Far enough that the fog does not spare any of the surface from being drawn.
  Atmosphere::Main()->fogEnd = 80;

  Mesh ground{.indices = {0, 1, 2, 0, 2, 3}};
  for (const Vec3 corner : {Vec3(-40, 0, -50), Vec3(40, 0, -50), Vec3(40, 0, 30), Vec3(-40, 0, 30)}) {
    ground.vertices.push_back({corner, {0, 127, 0, 0}, {120, 120, 120, 255}});
    ground.bounds.TakeIn(corner);
  }
  ground.strips = {{0, 6, ground.bounds}};
  Node::Create("Ground")->Add<ModelRenderer>()->model = std::make_shared<Model>(Model{{ground}});
  return world;
}

}  // namespace

FrameTimer::FrameTimer(Playthrough& play) : play_(play), context_(kWidth, kHeight), surface_(MakeLitSurface()) {
  DrawLitSurface();
}

FrameTimer::~FrameTimer() = default;

double FrameTimer::Draw(Screen& screen, World& world) {
  return SecondsOf([&] {
    screen.Draw(world, kWidth, kHeight);
    // Reading any of the picture waits for all of it.
    screen.Read(1, 1);
  });
}

double FrameTimer::DrawLitSurface() {
  {
    const World::Scope scope(*surface_);
    // A hair higher or lower each time, so that it is drawn anew and not shown from a picture of the last.
    Scenes::Current().Find("Ground")->SetPosition({0, static_cast<float>(surfaceDraws_++ % 2) / 1000, 0});
  }
  return Draw(surfaceScreen_, *surface_);
}

void FrameTimer::TimeLitSurfaces() {
  for (int i = 0; i < kSurfacesInTurn; ++i) surfaceSeconds_.push_back(DrawLitSurface());
}

double FrameTimer::Frame(const std::function<void()>& before) {
  if (frames_++ % kFramesInTurn == 0) TimeLitSurfaces();
  const double running = SecondsOf([&] {
    before();
    play_.driver.Frame();
  });
  return running + Draw(screen_, play_.driver.GetGame().Shown());
}

double FrameTimer::LitSurface() { return Median(surfaceSeconds_); }

void FrameTimer::Hold(benchmark::State& state, const std::string& what, int frames,
                      const std::function<void()>& before) {
  std::vector<double> seconds;
  const std::clock_t start = std::clock();
  for (int frame = 0; frame < frames; ++frame) seconds.push_back(Frame(before));
  const double processorSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;

  const double median = Median(seconds);
  const double slow = Percentile(seconds, 0.99);
  Report("The median frame at 540 x 960, in lit surfaces", what, median / LitSurface(), AtMost(kMedianBudget));
  Report("The 99th percentile of the same frames", what, slow / LitSurface(), AtMost(kSlowBudget));
  state.SetLabel(fmt::format("{}: median {:.1f} ms, 99th {:.1f}, lit surface {:.2f}, all cores {:.1f}", what,
                             1000 * median, 1000 * slow, 1000 * LitSurface(), 1000 * processorSeconds / frames));
}

}  // namespace bench
