#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Solid.h"

namespace engine {

/// Finds the colliders that are near enough to be worth a closer look. Colliders that have the same tag and look for
/// the same tags share a tree of bounds, and two trees are compared only if one looks for the other.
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
    btDbvtNode* leaf = nullptr;
  };

  /// Enters the proxy, or follows its collider to where it is now.
  void Update(Proxy& proxy);
  void Remove(Proxy& proxy);
  /// Visits each pair once, in no particular order.
  void ForEachNearPair(const std::function<void(const Proxy&, const Proxy&)>& visit);

 private:
  struct Group {
    std::string tag;
    std::optional<std::vector<std::string>> touches;
    btDbvt tree;
    /// Leaves put in since the tree was last balanced.
    int insertions = 0;

    bool LooksFor(const Group& other) const;
  };

  Group& GroupOf(const Collider& collider);

  std::deque<Group> groups_;
  std::vector<std::pair<Group*, Group*>> meetings_;
};

}  // namespace engine
