#include "engine/physics/Broadphase.h"

#include <algorithm>

namespace engine {
namespace {

/// Bounds are this much too large, so that a collider moves for several steps before its tree has to change.
constexpr float kSlack = 0.4f;
/// Bullet's trees do not balance themselves. One is rebuilt when each leaf has been put in about this often.
constexpr int kInsertionsPerRebuild = 4;
/// Below this many leaves Bullet joins them pair by pair, which takes cubic time.
constexpr int kSmallBranch = 4;

btDbvtVolume BoundsOf(const Solid& solid) {
  return btDbvtVolume::FromCE({solid.centre.x, solid.centre.y, solid.centre.z},
                              {solid.reach.x, solid.reach.y, solid.reach.z});
}

}  // namespace

bool Broadphase::Group::LooksFor(const Group& other) const {
  return !touches || std::ranges::find(*touches, other.tag) != touches->end();
}

void Broadphase::Update(Proxy& proxy) {
  proxy.solid = Solid::Of(*proxy.collider);
  if (!proxy.solid.IsFinite()) return Remove(proxy);
  if (proxy.group && proxy.group->tag != proxy.collider->Tag()) Remove(proxy);

  btDbvtVolume bounds = BoundsOf(proxy.solid);
  if (proxy.group) {
    if (proxy.group->tree.update(proxy.leaf, bounds, kSlack)) ++proxy.group->insertions;
    return;
  }
  proxy.group = &GroupOf(*proxy.collider);
  proxy.leaf = proxy.group->tree.insert(bounds, &proxy);
  // Newcomers tend to arrive in rows, which is the worst order for a tree.
  proxy.group->insertions += kInsertionsPerRebuild;
}

void Broadphase::Remove(Proxy& proxy) {
  if (proxy.group) std::exchange(proxy.group, nullptr)->tree.remove(proxy.leaf);
}

void Broadphase::ForEachNearPair(const std::function<void(const Proxy&, const Proxy&)>& visit) {
  struct Visitor final : btDbvt::ICollide {
    using ICollide::Process;
    void Process(const btDbvtNode* a, const btDbvtNode* b) override {
      (*visit)(*static_cast<const Proxy*>(a->data), *static_cast<const Proxy*>(b->data));
    }
    const std::function<void(const Proxy&, const Proxy&)>* visit = nullptr;
  } visitor;
  visitor.visit = &visit;

  for (Group& group : groups_) {
    if (group.insertions == 0 || group.insertions < kInsertionsPerRebuild * group.tree.m_leaves) continue;
    group.tree.optimizeTopDown(kSmallBranch);
    group.insertions = 0;
  }
  for (const auto& [a, b] : meetings_) a->tree.collideTTpersistentStack(a->tree.m_root, b->tree.m_root, visitor);
}

Broadphase::Group& Broadphase::GroupOf(const Collider& collider) {
  for (Group& group : groups_) {
    if (group.tag == collider.Tag() && group.touches == collider.touches) return group;
  }
  Group& added = groups_.emplace_back();
  added.tag = collider.Tag();
  added.touches = collider.touches;
  for (Group& group : groups_) {
    if (group.LooksFor(added) || added.LooksFor(group)) meetings_.emplace_back(&group, &added);
  }
  return added;
}

}  // namespace engine
