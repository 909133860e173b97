#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

/// Makes a component class known to scenes and templates under its own name. Goes in its .cpp file.
#define REGISTER_COMPONENT(Type) \
  static const ::engine::ComponentRegistration kRegistered##Type(#Type, &::engine::MakeComponent<Type>)

namespace engine {

class Collider;
class Fields;
class Node;

/// A piece of behaviour on a node. Override the hooks that matter; any of them may create, destroy or deactivate
/// anything, the component itself included.
class Component : public Object {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  /// The node this sits on.
  Ref<Node> node;

  /// Declares the fields that a template sets and a clone copies; see BIND in Fields.h.
  virtual void Describe(Fields&) {}

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an active node.
  bool IsLive() const { return live_; }
  /// Takes the component off its node at the end of the frame.
  void Destroy();

  /// Runs the routine up to its first wait, and on from there until it ends or this node is deactivated or destroyed.
  /// Nothing starts on an inactive node.
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle StartRoutine(std::string_view name, Routine routine);
  /// Stops the routines of that name first, so that there is only ever one.
  RoutineHandle RestartRoutine(std::string_view name, Routine routine);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  /// A routine that waits and then does one thing: `After(Seconds(0.5f), [this] { Close(); })`.
  RoutineHandle After(Wait wait, std::function<void()> action);

  /// Runs `cleanUp` when this is destroyed, after its Destroyed hook.
  void AtDestruction(std::function<void()> cleanUp);

  std::string Path() const override;

  /// The hooks that come every frame or step. Only the classes that override one are walked for it.
  enum FrameHook : unsigned char { kFixedUpdate, kUpdate, kLateUpdate, kFrameHooks };

  // Hooks, in the order of a component's life.

  /// The fields of the whole file have been bound. Runs once per file, not for clones; the place to check the fields.
  virtual void Loaded() {}
  /// The node has become active for the first time.
  virtual void Created() {}
  virtual void Enabled() {}
  /// Once, before the first Update.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void ContactEntered(Collider& /*other*/) {}
  virtual void ContactLeft(Collider& /*other*/) {}
  virtual void Update() {}
  /// An animation clip playing on this node has passed an event of that name.
  virtual void ClipEvent(std::string_view /*name*/) {}
  virtual void LateUpdate() {}
  /// The node has a new parent, or has just been cloned under its first.
  virtual void Reparented() {}
  /// The app has lost (true) or regained (false) the player's attention.
  virtual void AppPaused(bool /*paused*/) {}
  virtual void AppQuitting() {}
  virtual void Disabled() {}
  /// Only for a component that was created. Everything destroyed along with it can still be reached.
  virtual void Destroyed() {}

 private:
  friend class Node;
  friend class World;
  template <class T>
  friend std::unique_ptr<Component> MakeComponent();

  /// The frame hooks that T or one of its bases overrides, a bit each. An inherited hook's address is a member of
  /// Component.
  template <class T>
  static constexpr unsigned char FrameHooksOf() {
    using Inherited = void (Component::*)();
    return (std::is_same_v<decltype(&T::FixedUpdate), Inherited> ? 0 : 1U << kFixedUpdate) |
           (std::is_same_v<decltype(&T::Update), Inherited> ? 0 : 1U << kUpdate) |
           (std::is_same_v<decltype(&T::LateUpdate), Inherited> ? 0 : 1U << kLateUpdate);
  }
  bool Overrides(FrameHook hook) const { return (frameHooks_ >> hook & 1U) != 0; }

  /// Runs whichever of Created, Enabled and Disabled are due.
  void CatchUp();
  void Retire();

  Factory factory_ = nullptr;
  std::vector<RoutineHandle> routines_;
  std::vector<std::function<void()>> cleanUps_;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool retired_ = false;
  /// All of them for a component that was not made by MakeComponent.
  unsigned char frameHooks_ = (1U << kFrameHooks) - 1;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
  auto component = std::make_unique<T>();
  component->frameHooks_ = Component::FrameHooksOf<T>();
  return component;
}

/// The component classes by name; see REGISTER_COMPONENT.
struct ComponentRegistration {
  ComponentRegistration(std::string_view name, Component::Factory factory);
  /// Null for an unknown name.
  static Component::Factory Find(std::string_view name);
};

}  // namespace engine
