/*
 * Keeps one proxy for each live collider, and once a physics step finds the pairs that touch and
 * reports how they differ from the last step's. The new list replaces the old before any hook
 * runs, and the two are then compared twice, old against new and new against old. Hooks may switch
 * off or destroy colliders meanwhile, so a pair is known by its serials, not by its addresses.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

namespace engine {
namespace {

/// The node that a collider moves with: its body's, or else its own.
Node* OwnerOf(const Collider& collider) {
  const Ref<Body> body = collider.node->GetInParents<Body>();
  return body ? body->node.Get() : collider.node.Get();
}

/// Any of these may be destroyed by the hook itself.
void Tell(const Ref<Collider>& collider, const Ref<Collider>& other, void (Component::*hook)(Collider&)) {
  if (!collider) return;
  const auto call = [&](Component& component) {
    if (other && component.IsLive()) (component.*hook)(*other);
  };
  // Both nodes are looked up before the first call, as the hook may destroy the collider.
  const Ref<Node> node = collider->node;
  const Ref<Node> owner = OwnerOf(*collider);
  node->Notify(call);
  if (owner && owner != node) owner->Notify(call);
}

}  // namespace

void Physics::Add(Collider& collider) {
  // Serials begin at 1 and are not reused: a collider that is switched off and on again counts as
  // a new one.
  order_.Add(proxies_.try_emplace(&collider, Broadphase::Proxy{&collider, ++lastSerial_}).first->second);
}

void Physics::Remove(Collider& collider) {
  Broadphase::Proxy& proxy = proxies_.at(&collider);
  // The proxy must leave the broadphase and the roster before the erase destroys it.
  broadphase_.Remove(proxy);
  order_.Remove(proxy);
  proxies_.erase(&collider);
}

void Physics::Run(Phase phase) {
  if (phase != Phase::Physics) return;
  const std::vector<Contact> previous = std::exchange(contacts_, FindContacts());
  ReportNews(previous, contacts_, &Component::ContactLeft);
  ReportNews(contacts_, previous, &Component::ContactEntered);
}

std::vector<Physics::Contact> Physics::FindContacts() {
  ++steps_;
  order_.ForEach([&](Broadphase::Proxy& proxy) { broadphase_.Update(proxy); });

  std::vector<Contact> found;
  found.reserve(contacts_.size());
  broadphase_.ForEachNearPair([&](const Broadphase::Proxy& a, const Broadphase::Proxy& b) {
    const auto& [first, second] = std::minmax(a, b, [](const auto& x, const auto& y) { return x.serial < y.serial; });
    if (first.solid.Touches(second.solid) && SweptOwnerOf(first) != SweptOwnerOf(second)) {
      found.push_back({{first.serial, second.serial}, first.collider, second.collider});
    }
  });
  std::ranges::sort(found, {}, &Contact::serials);
  return found;
}

Node* Physics::SweptOwnerOf(const Broadphase::Proxy& proxy) const {
  // A new step number makes all owners stale at once, with no need to clear them.
  if (proxy.ownerStep != steps_) {
    proxy.owner = OwnerOf(*proxy.collider);
    proxy.ownerStep = steps_;
  }
  return proxy.owner;
}

// Both lists are sorted, so one walk along each finds the news.
void Physics::ReportNews(const std::vector<Contact>& contacts, const std::vector<Contact>& known, Hook hook) const {
  auto next = known.begin();
  // With (1, 2) and (3, 4) known, (1, 2) is skipped; (2, 5) moves the walk on to (3, 4), finds no
  // match and is reported.
  for (const auto& [serials, firstCollider, secondCollider] : contacts) {
    while (next != known.end() && next->serials < serials) ++next;
    if (next != known.end() && next->serials == serials) continue;
    if (!HasStayedLive(firstCollider, serials.first) || !HasStayedLive(secondCollider, serials.second)) continue;
    // The second side hears of it even if the first has switched itself off in answer.
    const Ref<Collider> first = firstCollider;
    const Ref<Collider> second = secondCollider;
    Tell(first, second, hook);
    Tell(second, first, hook);
  }
}

bool Physics::HasStayedLive(const Collider* collider, std::uint64_t serial) const {
  const auto found = proxies_.find(collider);
  return found != proxies_.end() && found->second.serial == serial;
}

}  // namespace engine
