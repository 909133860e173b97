#pragma once

#include <unordered_map>
#include <vector>

#include "engine/physics/Broadphase.h"
#include "engine/scene/World.h"

namespace engine {

/// The live colliders of a world and the contacts between them; game code needs only Collider.h and Rays.h. Each step
/// reports the contacts that ended and then those that began, both in the order in which the colliders went live.
class Physics final : public System {
 public:
  static Physics& Current() { return World::Current().Get<Physics>(); }

  void Add(Collider& collider);
  void Remove(Collider& collider);

  /// In the order in which they went live.
  template <class Visit>
  void ForEachCollider(Visit&& visit) {
    order_.ForEach([&](const Broadphase::Proxy& proxy) { visit(*proxy.collider); });
  }

  void Run(Phase phase) override;

 private:
  /// The older collider comes first. The colliders may have gone since the step that found them, and their places
  /// may hold others by now; HasStayedLive tells.
  struct Contact {
    std::pair<std::uint64_t, std::uint64_t> serials;
    Collider* first;
    Collider* second;
  };
  using Hook = void (Component::*)(Collider&);

  std::vector<Contact> FindContacts();
  /// OwnerOf, looked up once a step: only for the sweep, during which nothing is re-parented.
  Node* SweptOwnerOf(const Broadphase::Proxy& proxy) const;
  /// Reports each of `contacts` that is not among the `known`.
  void ReportNews(const std::vector<Contact>& contacts, const std::vector<Contact>& known, Hook hook) const;
  bool HasStayedLive(const Collider* collider, std::uint64_t serial) const;

  Broadphase broadphase_;
  std::unordered_map<const Collider*, Broadphase::Proxy> proxies_;
  Roster<Broadphase::Proxy> order_;
  std::uint64_t lastSerial_ = 0;
  std::uint64_t steps_ = 0;
  /// Sorted by their serials.
  std::vector<Contact> contacts_;
};

}  // namespace engine
