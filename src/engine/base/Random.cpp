/*
 * Derives its numbers from one 64-bit state that moves on with each draw, so equal seeds and equal
 * calls repeat the same sequence.
 */
#include "engine/base/Random.h"

namespace engine {

int Random::Range(int bottom, int top) {
  // Returns without a draw, so the state stays where it was.
  if (top <= bottom) return bottom;
  const auto span = static_cast<std::uint64_t>(std::int64_t{top} - bottom);
  return static_cast<int>(bottom + static_cast<std::int64_t>(Next() % span));
}

float Random::Value() {
  constexpr int kBits = 24;
  // 24 bits fit a float exactly, and this divisor makes the largest draw exactly 1.
  return static_cast<float>(Next() >> (64 - kBits)) / static_cast<float>((1 << kBits) - 1);
}

// SplitMix64.
std::uint64_t Random::Next() {
  std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

}  // namespace engine
