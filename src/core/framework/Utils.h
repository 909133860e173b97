#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/scene/Node.h"

namespace game::Utils {

/// Merges two sorted lists and empties them. `compare(a, b)` answers at most 0 to put `a` first.
template <class T, class Compare>
std::vector<T> Merge(std::vector<T>& left, std::vector<T>& right, Compare compare) {
  std::vector<T> merged;
  merged.reserve(left.size() + right.size());
  std::merge(left.begin(), left.end(), right.begin(), right.end(), std::back_inserter(merged),
             [&](const T& fromRight, const T& fromLeft) { return compare(fromLeft, fromRight) > 0; });
  left.clear();
  right.clear();
  return merged;
}

/// The elements from `start` to `end`, both included, in a stable merge sort. Unlike the standard sorts it is well
/// defined for a comparison that is not a strict order.
template <class T, class Compare>
std::vector<T> GuiBingSort(const std::vector<T>& list, int start, int end, Compare compare) {
  if (start > end) return {};
  if (start == end) return {list.at(end)};
  const int middle = (start + end) / 2;
  std::vector<T> left = GuiBingSort(list, start, middle, compare);
  std::vector<T> right = GuiBingSort(list, middle + 1, end, compare);
  return Merge(left, right, compare);
}

inline float SqrDistance(engine::Vec3 from, engine::Vec3 to) { return engine::SqrLength(to - from); }

using OnInitCompleted = std::function<void(const engine::Ref<engine::Node>& go, int totalCount, int index, bool isNew)>;

/// Shows exactly `count` children of `parent`, cloning the first to make up the number, and hands each to `handler`.
void FillGrid(engine::AnyNode parent, int count, const OnInitCompleted& handler = {});

}  // namespace game::Utils
