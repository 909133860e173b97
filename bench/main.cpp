#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <map>

#include "Ratio.h"
#include "platform/CommandLine.h"

namespace bench {

Ratio::Ratio(std::string what, std::string measured, std::string against, double limit)
    : what(std::move(what)), measured(std::move(measured)), against(std::move(against)), limit(limit) {
  All().push_back(*this);
}

std::vector<Ratio>& Ratio::All() {
  static std::vector<Ratio> all;
  return all;
}

namespace {

/// Prints as usual, and remembers each benchmark's median time.
class Medians final : public benchmark::ConsoleReporter {
 public:
  Medians() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      failed |= run.error_occurred;
      if (!run.error_occurred && run.repetitions > 1 && run.aggregate_name != "median") continue;
      const benchmark::BenchmarkName& name = run.run_name;
      seconds[name.args.empty() ? name.function_name : name.function_name + "/" + name.args] =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      ConsoleReporter::ReportRuns({run});
    }
  }

  std::map<std::string, double> seconds;
  bool failed = false;
};

int Run(std::vector<char*> arguments) {
  // Interleaved repetitions spread whatever else the machine is doing over both sides of a ratio.
  std::string defaults[] = {"--benchmark_repetitions=7", "--benchmark_min_time=0.1",
                            "--benchmark_enable_random_interleaving=true"};
  for (std::string& option : defaults) arguments.insert(arguments.begin() + 1, option.data());
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return EXIT_FAILURE;

  Medians medians;
  benchmark::RunSpecifiedBenchmarks(&medians);
  benchmark::Shutdown();

  fmt::print("\n{:>7} {:>7}\n", "ratio", "limit");
  for (const Ratio& ratio : Ratio::All()) {
    if (!medians.seconds.contains(ratio.measured) || !medians.seconds.contains(ratio.against)) continue;
    const double value = medians.seconds[ratio.measured] / medians.seconds[ratio.against];
    fmt::print("{:7.2f} {:7.2f}  {}{}\n", value, ratio.limit, ratio.what, value > ratio.limit ? "  OVER" : "");
    medians.failed |= value > ratio.limit;
  }
  return medians.failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  return platform::RunProgram("grimvale-bench", [&] { return bench::Run({argv, argv + argc}); });
}
