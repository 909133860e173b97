#pragma once

#include "core/framework/Behaviour.h"
#include "engine/physics/Collider.h"

namespace game {

/// What shots, blasts and flames can hurt: an enemy in a battle, a dummy on the firing range. It shares its node with a
/// collider tagged "Enemy".
class Target : public Behaviour {
 public:
  /// The target that a collider belongs to; absent for every other collider.
  static Ref<Target> Of(const Collider& collider) {
    return collider.HasTag("Enemy") ? collider.node->Get<Target>() : nullptr;
  }

  virtual void TakeHit(float damage, bool isCrit) = 0;
  virtual bool IsDead() const { return false; }
  /// Counts a pooled object's lives, so that whoever remembers a target can tell it from a later one in the same body.
  virtual int Life() const { return 0; }
};

/// A target that was picked for a later hit. It reads as absent once its body has begun another life.
class Mark {
 public:
  explicit Mark(const Ref<Target>& target) : _target(target), _life(target->Life()) {}

  Ref<Target> Get() const { return _target && _target->Life() == _life ? _target : nullptr; }

 private:
  Ref<Target> _target;
  int _life;
};

}  // namespace game
