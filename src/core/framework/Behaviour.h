#pragma once

#include "core/framework/EventCenter.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace game {

using namespace engine;  // NOLINT(google-build-using-namespace): the game is written in the engine's words

/// The base of the game's components.
class Behaviour : public Component {
 protected:
  /// Listens to an event until this is destroyed: `Listen(eEventTypeEnum::Revive, &UI_DiePanel::AdCallBack)`.
  template <class Class, class... Args>
  void Listen(eEventTypeEnum id, void (Class::*handler)(Args...)) {
    EventCenter::AddListener(id, static_cast<Class*>(this), handler);
    if (!std::exchange(listening_, true)) AtDestruction([this] { EventCenter::RemoveAllOf(*this); });
  }

 private:
  bool listening_ = false;
};

}  // namespace game
