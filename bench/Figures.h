#pragma once

#include <benchmark/benchmark.h>

#include <limits>
#include <string>
#include <vector>

// What the game promises about its speed. Every figure is printed after the run, and one beyond its limit fails it.
namespace bench {

/// The values that keep a promise.
struct Limit {
  double least = -std::numeric_limits<double>::infinity();
  double most = std::numeric_limits<double>::infinity();
};
constexpr Limit AtMost(double most) { return {.most = most}; }
constexpr Limit AtLeast(double least) { return {.least = least}; }

/// Adds a figure to the table of that heading.
void Report(const std::string& heading, const std::string& what, double value, Limit limit);

/// Declares a benchmark that runs once, does its own timing and reports its own figures.
#define SCENARIO(function) BENCHMARK(function)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond)

/// A promise that one benchmark costs at most so many times another. Declare it at file scope, beside the two; it is
/// reported after a run in which both took part.
struct Ratio {
  Ratio(std::string what, std::string measured, std::string against, double limit);
  static std::vector<Ratio>& All();

  std::string what;
  /// The benchmarks' names with their arguments: "MovingObjects/1000".
  std::string measured;
  std::string against;
  double limit;
};

}  // namespace bench
