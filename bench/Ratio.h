#pragma once

#include <string>
#include <vector>

namespace bench {

/// A promise that one benchmark costs at most so many times another. Declare it at file scope, beside the two; it is
/// printed and checked after a run in which both took part.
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
