#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <optional>

#include "Figures.h"
#include "driver/Driver.h"
#include "support/Paths.h"

namespace bench {
namespace {

/// The launch of a player whose bag holds that many items, from the save that is already there.
void LoadBag(benchmark::State& state) {
  std::string bag;
  for (int item = 0; item < state.range(0); ++item) {
    bag += fmt::format(R"({}{{"Tp": 1, "Id": {}, "Level": {}, "CostGold": {}}})", item == 0 ? "" : ", ", item % 11 + 1,
                       item % 7 + 1, item % 5);
  }
  const support::TempFolder folder;
  const driver::Options options{.launch = {.dataFolder = folder.Path(), .locale = "en_GB"}, .seed = 1};
  driver::Options first = options;
  first.savePatches = {R"({"EnterGame": true, "isGuideOver": true, "BagItems": [)" + bag + "]}"};
  // The first launch writes the save, and the measured ones read it.
  std::optional<driver::Driver>(std::in_place, first).reset();
  for ([[maybe_unused]] auto iteration : state) driver::Driver launch(options);
}
BENCHMARK(LoadBag)->Arg(20'000)->Arg(200'000)->Iterations(1)->Unit(benchmark::kSecond);
const Ratio kBag("a launch with 200,000 items in the bag, to one with 20,000", "LoadBag/200000", "LoadBag/20000", 15);

}  // namespace
}  // namespace bench
