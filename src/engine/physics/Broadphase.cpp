#include "engine/physics/Broadphase.h"

#include <algorithm>

namespace engine {
namespace {

/// Bounds are this much too large, so that rounding never loses a pair that touches.
constexpr float kMargin = 0.01f;
/// The sweep moves to another axis only once the colliders lie this much further apart along it, so that a crowd
/// spread evenly does not make it switch, and sort afresh, step after step.
constexpr float kAxisSwitch = 2;
/// Up to this many newcomers and leavers, an array is put back in order by moving each of them to its place; beyond,
/// it is sorted afresh.
constexpr std::size_t kFewChanges = 8;

}  // namespace

bool Broadphase::Group::LooksFor(const Group& other) const {
  return !touches || std::ranges::find(*touches, other.tag) != touches->end();
}

void Broadphase::Update(Proxy& proxy) {
  proxy.solid = Solid::Of(*proxy.collider);
  if (!proxy.solid.IsFinite()) return Remove(proxy);
  if (proxy.group && proxy.group->tag != proxy.collider->Tag()) Remove(proxy);

  const Vec3 reach = proxy.solid.reach + kMargin;
  const Bounds bounds{proxy.solid.centre - reach, proxy.solid.centre + reach, &proxy};
  if (proxy.group) {
    proxy.group->bounds[proxy.place] = bounds;
    return;
  }
  proxy.group = &GroupOf(*proxy.collider);
  proxy.place = proxy.group->bounds.size();
  proxy.group->bounds.push_back(bounds);
  ++proxy.group->changes;
}

void Broadphase::Remove(Proxy& proxy) {
  Group* group = std::exchange(proxy.group, nullptr);
  if (!group) return;
  std::vector<Bounds>& all = group->bounds;
  all[proxy.place] = all.back();
  all[proxy.place].proxy->place = proxy.place;
  all.pop_back();
  ++group->changes;
}

void Broadphase::SortAll() {
  // The spread of the centres along each axis.
  Vec3 sum{0};
  Vec3 squares{0};
  std::size_t count = 0;
  for (const Group& group : groups_) {
    for (const Bounds& bounds : group.bounds) {
      const Vec3 centre = (bounds.low + bounds.high) / 2.0f;
      sum += centre;
      squares += centre * centre;
    }
    count += group.bounds.size();
  }
  if (count == 0) return;
  const Vec3 mean = sum / static_cast<float>(count);
  const Vec3 spread = squares / static_cast<float>(count) - mean * mean;
  const int widest = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
  const bool axisChanged = spread[widest] > kAxisSwitch * spread[axis_];
  if (axisChanged) axis_ = widest;
  for (Group& group : groups_) Sort(group, axisChanged);
}

void Broadphase::Sort(Group& group, bool axisChanged) const {
  std::vector<Bounds>& all = group.bounds;
  const int axis = axis_;
  if (axisChanged || group.changes > kFewChanges) {
    std::ranges::sort(all, [axis](const Bounds& a, const Bounds& b) { return a.low[axis] < b.low[axis]; });
    for (std::size_t i = 0; i < all.size(); ++i) all[i].proxy->place = i;
  } else {
    // Things move little in a step, so few have to move far.
    for (std::size_t i = 1; i < all.size(); ++i) {
      if (all[i - 1].low[axis] <= all[i].low[axis]) continue;
      const Bounds moving = all[i];
      std::size_t place = i;
      for (; place > 0 && all[place - 1].low[axis] > moving.low[axis]; --place) {
        all[place] = all[place - 1];
        all[place].proxy->place = place;
      }
      all[place] = moving;
      moving.proxy->place = place;
    }
  }
  group.changes = 0;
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
