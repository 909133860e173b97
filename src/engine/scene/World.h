#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <vector>

#include "engine/base/Roster.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace engine {

/// The points of a frame at which systems do their work, in order. Update runs before Routines, LateUpdate before
/// Layout. Physics and AfterPhysics come once for each physics step, after FixedUpdate.
enum class Phase { Loading, Pointer, Physics, AfterPhysics, Routines, Tweens, Animation, Layout, Draw, EndOfFrame };

/// A part of the engine that keeps state for one world, and takes part in its frames.
class System {
 public:
  virtual ~System() = default;
  virtual void Run(Phase) {}
};

/// One running game: its scenes, clocks, chance and systems. Engine calls act on the current world, which is the one
/// made last unless a Scope says otherwise.
class World {
 public:
  explicit World(std::uint64_t seed = 0);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World& Current();

  /// Makes a world the current one for a while.
  class Scope {
   public:
    explicit Scope(World& world);
    Scope(const Scope&) = delete;
    ~Scope();

   private:
    World* previous_;
  };

  /// Runs one frame that lasts that much real time.
  void Frame(double seconds);
  void SetPaused(bool paused);
  /// Tells every created component that the app is about to end.
  void Quit();

  /// The world's system of that class, made when it is first asked for.
  template <std::derived_from<System> T>
  T& Get() {
    static const std::size_t index = systemClasses_++;
    if (index >= systemsByClass_.size() || !systemsByClass_[index]) Install(index, std::make_unique<T>());
    return static_cast<T&>(*systemsByClass_[index]);
  }

  /// Lends the world something from outside, such as the Calendar, under its interface. It must outlive the world.
  template <class Interface>
  void Provide(std::type_identity_t<Interface>& service) {
    services_[typeid(Interface)] = &service;
  }
  /// Null when none was provided.
  template <class Interface>
  Interface* Provided() const {
    const auto found = services_.find(typeid(Interface));
    return found == services_.end() ? nullptr : static_cast<Interface*>(found->second);
  }

  /// The frames a second that the game asks its window to hold.
  int targetFrameRate = 30;

 private:
  friend class Component;
  friend class Node;
  friend struct Time;
  friend Random& Chance();
  friend Random& Decoration();

  void Install(std::size_t index, std::unique_ptr<System> system);
  void Run(Phase phase);
  void RunStarts();
  void RunPhysics();
  /// A component that has gone live or stopped being so.
  void Join(Component& component);
  void Leave(Component& component);
  void RunHook(Component::FrameHook hook);
  void TellCreated(const std::function<void(Component&)>& hook);
  void Bury();

  static inline std::size_t systemClasses_ = 0;

  World* outer_;
  std::unordered_map<std::type_index, void*> services_;
  std::vector<std::unique_ptr<System>> systems_;
  std::vector<System*> systemsByClass_;

  /// The live components that override each frame hook.
  std::array<Roster<Component>, Component::kFrameHooks> hooked_;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Object>> doomed_;
  /// Destroyed objects keep their memory until the frame's end, for whoever is still inside one of their functions.
  std::vector<std::unique_ptr<Object>> graveyard_;

  Random chance_;
  Random decoration_;
  std::int64_t frame_ = 0;
  double now_ = 0;
  double realNow_ = 0;
  double unsteppedTime_ = 0;
  float delta_ = 0;
  float realDelta_ = 0;
  float timeScale_ = 1;
};

/// What was provided to the current world under that interface. Throws if nothing was.
template <class Interface>
Interface& Service() {
  if (auto* service = World::Current().Provided<Interface>()) return *service;
  throw std::logic_error("nothing provides " + TypeName(typeid(Interface)));
}

}  // namespace engine
