#pragma once

#include <memory>
#include <optional>

#include "battle/enemies/states/StateIds.h"

namespace game {

class FSM_Base;

/// A test for leaving a state. It is asked only while that state is current and is never reset, so a countdown that was
/// interrupted goes on at the next visit.
class Trigger_Base {
 public:
  explicit Trigger_Base(eTrigger id) : TriggerID(id) {}
  virtual ~Trigger_Base() = default;

  /// Null for Default. `data` is the seconds of an Internal trigger, or the z of a MoveToZ.
  static std::unique_ptr<Trigger_Base> Make(eTrigger id, std::optional<float> data);

  virtual bool TriggerTest(FSM_Base& fsm) = 0;

  const eTrigger TriggerID;
};

/// Fires each time its interval has passed.
class Trigger_Internal : public Trigger_Base {
 public:
  explicit Trigger_Internal(float seconds, eTrigger id = eTrigger::Internal) : Trigger_Base(id) {
    SetInternal(seconds);
  }

  void SetInternal(float value) { _initInternal = _internal = value; }
  bool TriggerTest(FSM_Base& fsm) override;

 private:
  float _initInternal = 0;
  float _internal = 0;
};

/// The player is in sight. It looks only ten times a second.
class Trigger_FindTarget final : public Trigger_Internal {
 public:
  Trigger_FindTarget();
  bool TriggerTest(FSM_Base& fsm) override;
};

/// The player is in reach. It looks only ten times a second.
class Trigger_CanAtk final : public Trigger_Internal {
 public:
  Trigger_CanAtk();
  bool TriggerTest(FSM_Base& fsm) override;
};

/// The enemy is within a step of a line across the road.
class Trigger_MoveToZ final : public Trigger_Base {
 public:
  explicit Trigger_MoveToZ(float z) : Trigger_Base(eTrigger::MoveToZ), _z(z) {}

  void SetTargetZ(float value) { _z = value; }
  bool TriggerTest(FSM_Base& fsm) override;

 private:
  float _z;
};

}  // namespace game
