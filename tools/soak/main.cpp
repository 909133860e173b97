// Runs the soak of driver/Soak.h on one seed after another, and prints each failure and what the monkey has seen.
#include <fmt/core.h>
#include <unistd.h>

#include <optional>

#include "driver/Soak.h"
#include "engine/base/Strings.h"
#include "platform/CommandLine.h"

namespace {

int Run(int count, char** arguments) {
  const auto number = [&](int index) {
    const std::optional<int> value = count == 4 ? engine::ParseNumber<int>(arguments[index]) : std::nullopt;
    if (!value || *value < 0) throw std::invalid_argument("usage: grimvale-soak FIRST_SEED RUNS ACTIONS_A_RUN");
    return *value;
  };
  const std::uint64_t firstSeed = number(1);
  const int runs = number(2);
  const int actions = number(3);

  const auto folder = std::filesystem::temp_directory_path() / fmt::format("grimvale-soak-{}", getpid());
  driver::SoakTally tally;
  int failures = 0;
  for (int run = 0; run < runs; ++run) {
    if (!create_directory(folder)) throw std::runtime_error(folder.string() + " is in the way");
    // A sanitizer's report ends the program, so the seed has to be out before it.
    fmt::print(stderr, "seed {}\n", firstSeed + run);
    try {
      driver::Soak(firstSeed + run, actions, folder, tally);
    } catch (const std::runtime_error& error) {
      fmt::print(stderr, "FAILED: {}\n", error.what());
      ++failures;
    }
    remove_all(folder);
  }

  for (const auto& [what, times] : tally.seen) fmt::print("{:>8}  {}\n", times, what);
  fmt::print("{} actions in {} runs, of which {} failed\n", tally.actions, runs, failures);
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int count, char** arguments) {
  return platform::RunProgram("grimvale-soak", [&] { return Run(count, arguments); });
}
