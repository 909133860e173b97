#pragma once

#include "core/framework/Behaviour.h"
#include "engine/scene/Scenes.h"

namespace game {

/// Gives a component class one instance that any code can reach. The instance goes with its scene, unless it keeps
/// itself across scenes; the next scene's is then found or made.
template <class T>
class MonoSingleton : public Behaviour {
 public:
  /// The first one created, else the first active one in the scenes, else a new one on a node of its own.
  static Ref<T> Instance() {
    if (!instance) instance = Scenes::Current().FindFirst<T>();
    if (!instance) instance = Node::Create("Tarvik Single of" + TypeName(typeid(T)))->template Add<T>();
    return instance;
  }

  /// The instance if there is one, for callers that must not bring one into being.
  static Ref<T> Existing() { return instance; }

  void Created() override {
    if (!instance) instance = static_cast<T*>(this);
  }
  void AppQuitting() override { instance = nullptr; }

 private:
  static inline Ref<T> instance;
};

}  // namespace game
