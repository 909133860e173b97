#pragma once

#include <functional>

#include "battle/player/AutoMove.h"
#include "engine/scene/Signal.h"

namespace game {

/// A pick-up that rides the road in a halo. The player's touch grants its buff and shows its name; the dog leaves it
/// alone.
class Buff_Base : public AutoMove {
 public:
  /// Registers what picking it up does. Only the first call counts, so a recycled pick-up does not act twice.
  void OnCreate(std::function<void()> callBack);

  void Describe(Fields& fields) override;
  void Enabled() override;
  void Start() override;
  void ContactEntered(Collider& other) override;

 protected:
  // Where the buffs' names stand among the battle's texts.
  static constexpr int Crit_LanIndex = 2;
  static constexpr int Damage_LanIndex = 3;
  static constexpr int Cash_LanIndex = 4;

  Buff_Base(BuffType type, int nameIndex) : buffType(type), buffDesIndex(nameIndex) {}

  BuffType buffType;
  int buffDesIndex;

 private:
  void Grant() const;
  void ReturnHalo();

  /// Of the halo.
  Color BuffColor{kWhite};
  Signal<> BuffEffect;
  Ref<Node> _buffHalo;
};

class Buff_Cash final : public Buff_Base {
 public:
  Buff_Cash() : Buff_Base(BuffType::UpMoney, Cash_LanIndex) {}
};

class Buff_Crit final : public Buff_Base {
 public:
  Buff_Crit() : Buff_Base(BuffType::UpCrits, Crit_LanIndex) {}
};

class Buff_Damage final : public Buff_Base {
 public:
  Buff_Damage() : Buff_Base(BuffType::UpDamage, Damage_LanIndex) {}
};

/// A first-aid kit. It shares its line of text with the money buff.
class Buff_Heal final : public Buff_Base {
 public:
  Buff_Heal() : Buff_Base(BuffType::Heal, Cash_LanIndex) {}
};

/// A shoulder gun; its template says which.
class Buff_Shoulder final : public Buff_Base {
 public:
  Buff_Shoulder() : Buff_Base(BuffType::ShoulderF, kDefaultName) {}

  void Describe(Fields& fields) override;

 private:
  static constexpr int kDefaultName = 5;
};

/// Floats gently up and down, as a pick-up's token does.
class Hover final : public Behaviour {
 public:
  void Start() override;
};

}  // namespace game
