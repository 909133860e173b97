/*
 * Runs the benchmarks, sets their figures against limits, and tells by the exit code whether all
 * were kept. Ratio objects enter themselves in a list before main starts, while a benchmark may
 * call Report as it runs. Once the runs are over, Run divides the median times that Medians has
 * gathered and reports the quotients into the same table. PrintFigures comes last, since it judges
 * whatever the table holds by then.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cmath>
#include <map>

#include "Figures.h"
#include "platform/CommandLine.h"

namespace bench {
namespace {

struct Figure {
  double value;
  Limit limit;
};

/// By heading, and then by what was measured.
std::map<std::string, std::map<std::string, Figure>> figures;

}  // namespace

void Report(const std::string& heading, const std::string& what, double value, Limit limit) {
  // A second report under the same heading and words replaces the first, so the last of several
  // repetitions is the one judged.
  figures[heading][what] = {value, limit};
}

Ratio::Ratio(std::string what, std::string measured, std::string against, double limit)
    : what(std::move(what)), measured(std::move(measured)), against(std::move(against)), limit(limit) {
  // The list holds a copy.
  All().push_back(*this);
}

std::vector<Ratio>& Ratio::All() {
  // Built at the first call, so ratios in other files can register during static initialization in
  // whatever order those files come.
  static std::vector<Ratio> all;
  return all;
}

namespace {

/// Prints as usual, and remembers each benchmark's median time.
class Medians final : public benchmark::ConsoleReporter {
 public:
  Medians() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      failed |= run.error_occurred;
      // With repetitions only the median passes, neither printed nor stored otherwise. A benchmark
      // that ran once has no aggregates, so its single run counts.
      if (!run.error_occurred && run.repetitions > 1 && run.aggregate_name != "median") continue;
      const benchmark::BenchmarkName& name = run.run_name;
      // Put together from the parts to match a Ratio's names: the full name would carry suffixes,
      // as in "LoadBag/200000/iterations:1".
      seconds[name.args.empty() ? name.function_name : name.function_name + "/" + name.args] =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      ConsoleReporter::ReportRuns({run});
    }
  }

  std::map<std::string, double> seconds;
  bool failed = false;
};

/// Answers whether all of them are within their limits.
bool PrintFigures() {
  bool allKept = true;
  for (const auto& [heading, table] : figures) {
    fmt::print("\n{}\n", heading);
    for (const auto& [what, figure] : table) {
      const auto [least, most] = figure.limit;
      // Both bounds are inclusive. A NaN fails both comparisons and counts as missed.
      const bool kept = figure.value >= least && figure.value <= most;
      const std::string limit = std::isfinite(most) ? fmt::format("<= {}", most) : fmt::format(">= {}", least);
      fmt::print("{:9.2f}  {:7} {:7}{}\n", figure.value, limit, kept ? "" : "MISSED", what);
      allKept &= kept;
    }
  }
  return allKept;
}

int Run(std::vector<char*> arguments) {
  // Interleaved repetitions spread whatever else the machine is doing over both sides of a ratio.
  std::string defaults[] = {"--benchmark_repetitions=7", "--benchmark_min_time=0.1",
                            "--benchmark_enable_random_interleaving=true"};
  // Goes in behind the program's name but ahead of the user's own options, which are parsed later
  // and so override these.
  for (std::string& option : defaults) arguments.insert(arguments.begin() + 1, option.data());
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  // Initialize has removed the options it knows and lowered the count; whatever is left is a
  // mistake.
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return EXIT_FAILURE;

  Medians medians;
  benchmark::RunSpecifiedBenchmarks(&medians);
  benchmark::Shutdown();

  for (const Ratio& ratio : Ratio::All()) {
    // A filter can leave out either side. Without this check, operator[] would add a time of zero.
    if (!medians.seconds.contains(ratio.measured) || !medians.seconds.contains(ratio.against)) continue;
    Report("The engine", ratio.what, medians.seconds[ratio.measured] / medians.seconds[ratio.against],
           AtMost(ratio.limit));
  }
  // PrintFigures stands first so that the table is printed even after a failed benchmark.
  return PrintFigures() && !medians.failed ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  return platform::RunProgram("grimvale-bench", [&] { return bench::Run({argv, argv + argc}); });
}
