/*
 * Measures what a bag of 24 or 500 items costs, first when it is opened and then while it scrolls.
 * Each benchmark launches a game on a save written for it and waits before its timed loop, so the
 * launch is not in the figures. Scrolling goes through DrawFrames, which draws every frame in
 * full, and the long bag is then held against a lit surface.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>

#include "Drawing.h"
#include "Ratio.h"
#include "driver/Driver.h"
#include "driver/Sight.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ScrollView.h"

namespace bench {
namespace {

using namespace engine;

/// The menu of a player with that many guns in the bag.
class Menu {
 public:
  explicit Menu(std::int64_t items) : driver(OptionsFor(items)) { driver.Wait(2); }
  ~Menu() { std::filesystem::remove_all(DataFolder()); }

  void OpenBag() {
    const Vec2 tab = driver::Sight(driver).PointToTouch("_tog_Weapon");
    driver.Tap(tab);
  }

  driver::Driver driver;

 private:
  static std::filesystem::path DataFolder() {
    return std::filesystem::temp_directory_path() / fmt::format("grimvale-bag-{}", getpid());
  }

  static driver::Options OptionsFor(std::int64_t items) {
    std::string bag;
    for (int i = 0; i < items; ++i) {
      // Ids cycle through 1 to 10 while levels keep rising, so no two items are alike: i = 11
      // gives Id 2, Level 12. The comma goes before every item but the first, which keeps the
      // array valid JSON.
      bag += fmt::format(R"({}{{"Tp": 1, "Id": {}, "Level": {}}})", i > 0 ? "," : "", i % 10 + 1, i + 1);
    }
    driver::Options options;
    options.launch.dataFolder = DataFolder();
    options.savePatches = {fmt::format(R"({{"EnterGame": true, "isGuideOver": true, "BagItems": [{}]}})", bag)};
    return options;
  }
};

/// The first opening, which makes the cells.
void OpeningBag(benchmark::State& state) {
  Menu menu(state.range(0));
  for ([[maybe_unused]] auto iteration : state) menu.OpenBag();
}
// One iteration only, because a second tap would find the cells already made.
BENCHMARK(OpeningBag)->Arg(24)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);

void ScrollingBag(benchmark::State& state) {
  Menu menu(state.range(0));
  menu.OpenBag();
  World& world = menu.driver.GetGame().GetWorld();
  const World::Scope scope(world);
  // A fling that never slows, and takes the timed frames through a sixth of the long bag.
  const Ref<ScrollView> scroll = Scenes::Current().Find("BagScroll")->Get<ScrollView>();
  scroll->deceleration = 1;
  // The speed grows with the bag: 48 for 24 items, 1000 for 500.
  scroll->velocity.y = static_cast<float>(state.range(0)) * 2;
  DrawFrames(world, state);
}
BENCHMARK(ScrollingBag)->Arg(24)->Arg(500)->Iterations(240)->Unit(benchmark::kMillisecond)->UseRealTime();

const Ratio kScrolling("a drawn frame of a scrolling bag of 500 items, to one of a lit surface", "ScrollingBag/500",
                       "LitSurface", 6);

}  // namespace
}  // namespace bench
