#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// Turns a member function of `owner`, or any callable, into a function of Args. A handler that takes no arguments
/// serves as well.
template <class... Args, class Owner, class Handler>
std::function<void(Args...)> BindTo(Owner* owner, Handler handler) {
  return [=]([[maybe_unused]] Args... args) mutable {
    if constexpr (!std::is_member_function_pointer_v<Handler>) {
      if constexpr (std::is_invocable_v<Handler, Args...>) {
        handler(args...);
      } else {
        handler();
      }
    } else if constexpr (std::is_invocable_v<Handler, Owner*, Args...>) {
      (owner->*handler)(args...);
    } else {
      (owner->*handler)();
    }
  };
}

/// A list of handlers, called in the order they were added. A handler goes when its owner is destroyed.
template <class... Args>
class Signal {
 public:
  template <class Owner, class Handler>
  void Add(Owner* owner, Handler handler) {
    std::erase_if(slots_, [](const Slot& slot) { return !slot.owner; });
    slots_.push_back({owner, BindTo<Args...>(owner, std::move(handler))});
  }

  void Remove(const Object* owner) {
    std::erase_if(slots_, [=](const Slot& slot) { return slot.owner.Get() == owner; });
  }

  void Clear() { slots_.clear(); }
  bool Empty() const { return slots_.empty(); }

  /// Handlers added or removed meanwhile count from the next call on.
  void operator()(Args... args) const {
    for (const Slot& slot : std::vector(slots_)) {
      if (slot.owner) slot.call(args...);
    }
  }

 private:
  struct Slot {
    Ref<Object> owner;
    std::function<void(Args...)> call;
  };

  std::vector<Slot> slots_;
};

}  // namespace engine
