#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// A seeded generator that gives the same numbers on every platform, which the standard distributions do not promise.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// From `bottom` up to but not including `top`; `bottom` when there is nothing between them.
  int Range(int bottom, int top);
  /// From `bottom` to `top`, both included.
  float Range(float bottom, float top) { return bottom + (top - bottom) * Value(); }
  /// From 0 to 1, both included.
  float Value();
  /// True once in `times`, on average.
  bool OneIn(int times) { return Range(0, times) == 0; }

  /// One element of a list, each as likely as the others. Throws for an empty list.
  template <class List>
  decltype(auto) Pick(List& list) {
    return list.at(Range(0, static_cast<int>(std::size(list))));
  }

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

}  // namespace engine
