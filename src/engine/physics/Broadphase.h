#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Solid.h"

namespace engine {

/// Finds the colliders that are near enough to be worth a closer look. Colliders that have the same tag and look for
/// the same tags share a group, and two groups are compared only if one looks for the other. Each group keeps its
/// bounds in one array, sorted along the axis on which the colliders lie furthest apart, and sweeps along it: the
/// array stays nearly sorted from step to step, so a step costs about as much as there are colliders, wherever they
/// are in memory.
class Broadphase {
  struct Group;

 public:
  /// A collider for as long as it stays live.
  struct Proxy {
    Collider* collider = nullptr;
    /// Counts up as colliders go live, and so orders them.
    std::uint64_t serial = 0;
    /// As of the last Update.
    Solid solid;
    Group* group = nullptr;
    /// In its group's array.
    std::size_t place = 0;
    /// The node that the collider moves with, as last looked up, and the step of that look-up. Only a cache: the
    /// trees keep still while the pairs are visited.
    mutable Node* owner = nullptr;
    mutable std::uint64_t ownerStep = 0;
  };

  /// Enters the proxy, or follows its collider to where it is now.
  void Update(Proxy& proxy);
  void Remove(Proxy& proxy);

  /// Visits each pair whose bounds overlap once, in no particular order.
  template <class Visit>
  void ForEachNearPair(Visit&& visit) {
    SortAll();
    for (const auto& [a, b] : meetings_) {
      if (a == b) {
        SweepWithin(*a, visit);
      } else {
        SweepBetween(*a, *b, visit);
      }
    }
  }

 private:
  struct Bounds {
    Vec3 low;
    Vec3 high;
    Proxy* proxy;

    bool Overlaps(const Bounds& other) const {
      return !glm::any(glm::greaterThan(low, other.high)) && !glm::any(glm::greaterThan(other.low, high));
    }
  };

  struct Group {
    std::string tag;
    std::optional<std::vector<std::string>> touches;
    std::vector<Bounds> bounds;
    /// Colliders that came or went since the array was last sorted.
    std::size_t changes = 0;

    bool LooksFor(const Group& other) const;
  };

  Group& GroupOf(const Collider& collider);
  /// Picks the axis to sweep along, and sorts every group along it.
  void SortAll();
  void Sort(Group& group, bool axisChanged) const;

  template <class Visit>
  void SweepWithin(const Group& group, Visit& visit) const {
    const std::vector<Bounds>& all = group.bounds;
    for (std::size_t i = 0; i < all.size(); ++i) {
      for (std::size_t j = i + 1; j < all.size() && all[j].low[axis_] <= all[i].high[axis_]; ++j) {
        if (all[i].Overlaps(all[j])) visit(std::as_const(*all[i].proxy), std::as_const(*all[j].proxy));
      }
    }
  }

  // Walks both arrays in step: whichever bounds begin first look ahead in the other array for those that begin before
  // they end.
  template <class Visit>
  void SweepBetween(const Group& a, const Group& b, Visit& visit) const {
    const std::vector<Bounds>& as = a.bounds;
    const std::vector<Bounds>& bs = b.bounds;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < as.size() && j < bs.size()) {
      if (as[i].low[axis_] < bs[j].low[axis_]) {
        for (std::size_t k = j; k < bs.size() && bs[k].low[axis_] <= as[i].high[axis_]; ++k) {
          if (as[i].Overlaps(bs[k])) visit(std::as_const(*as[i].proxy), std::as_const(*bs[k].proxy));
        }
        ++i;
      } else {
        for (std::size_t k = i; k < as.size() && as[k].low[axis_] <= bs[j].high[axis_]; ++k) {
          if (as[k].Overlaps(bs[j])) visit(std::as_const(*as[k].proxy), std::as_const(*bs[j].proxy));
        }
        ++j;
      }
    }
  }

  std::deque<Group> groups_;
  std::vector<std::pair<Group*, Group*>> meetings_;
  int axis_ = 0;
};

}  // namespace engine
