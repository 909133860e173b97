#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <typeinfo>

#include "core/framework/Events.h"
#include "engine/scene/Object.h"

namespace game {

/// The hub through which objects that do not know each other pass news. All listeners and broadcasts of one event must
/// agree exactly on its argument types; where they do not, the operation throws. Components listen through
/// Behaviour::Listen, which also tidies up.
class EventCenter {
 public:
  template <class Receiver, class Class, class... Args>
  static void AddListener(eEventTypeEnum id, Receiver* receiver, void (Class::*handler)(Args...)) {
    Add(id, Describe(receiver, handler));
  }

  /// Removes the latest such registration. Throws if the event has no listeners at all.
  template <class Receiver, class Class, class... Args>
  static void RemoveListener(eEventTypeEnum id, Receiver* receiver, void (Class::*handler)(Args...)) {
    Remove(id, Describe(receiver, handler));
  }

  /// Removes whatever the receiver still has registered.
  static void RemoveAllOf(const engine::Object& receiver);

  /// Calls those who were listening when the call began, in the order they registered.
  template <class... Args>
  static void Broadcast(eEventTypeEnum id, const Args&... args) {
    const Arguments<Args...> arguments(args...);
    Send(id, typeid(arguments), &arguments);
  }

  static int CountListeners();

  struct CallBack {
    engine::Ref<engine::Object> receiver;
    /// The bytes of the pointer to the member function, by which handlers are told apart.
    std::string handler;
    const std::type_info* kind;
    std::function<void(const void* arguments)> call;
  };

 private:
  /// A quoted text travels as a std::string.
  template <class... Args>
  using Arguments =
      std::tuple<std::conditional_t<std::is_convertible_v<Args, std::string>, std::string, std::decay_t<Args>>...>;

  template <class Receiver, class Class, class... Args>
  static CallBack Describe(Receiver* receiver, void (Class::*handler)(Args...)) {
    const auto call = [object = static_cast<Class*>(receiver), handler](const void* arguments) {
      std::apply([&](const auto&... args) { (object->*handler)(args...); },
                 *static_cast<const Arguments<Args...>*>(arguments));
    };
    return {receiver, {reinterpret_cast<const char*>(&handler), sizeof handler}, &typeid(Arguments<Args...>), call};
  }

  static void Add(eEventTypeEnum id, CallBack callBack);
  static void Remove(eEventTypeEnum id, const CallBack& callBack);
  static void Send(eEventTypeEnum id, const std::type_info& kind, const void* arguments);
};

/// Shows a line of text on the top bar.
void ShowNotice(const std::string& text, float seconds = 1);

}  // namespace game
