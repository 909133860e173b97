#pragma once

#include "core/framework/Behaviour.h"
#include "engine/scene/Signal.h"

namespace game {

/// Spins about the world's up axis.
class AutoRotate final : public Behaviour {
 public:
  /// Degrees a second.
  float Speed = 180;

  void Describe(Fields& fields) override;
  void Update() override;
};

/// Spins about the up axis with the tilt it started with, however its parent turns: a saw.
class SowRotate final : public Behaviour {
 public:
  /// Degrees a second.
  float speed = 0;

  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;

 private:
  Vec3 angle{0};
};

/// Passes the clip event "Atk", the moment a blow lands, on to the enemy's code.
class AnimationEvent final : public Behaviour {
 public:
  Signal<> AtkEvent;

  void Atk() const { AtkEvent(); }
  void ClearAtk() { AtkEvent.Clear(); }

  void ClipEvent(std::string_view name) override;
};

/// Does nothing; a mark that templates may carry.
class shader final : public Behaviour {};

}  // namespace game
