#pragma once

#include <vector>

#include "core/data/Enums.h"
#include "testscene/DamageMeter.h"

namespace engine {
class Dropdown;
class InputField;
}  // namespace engine

namespace game {

class Manager_Data;
class TestPlayer;

/// The control panel of the firing range, a scene for tuning weapons that nothing in the game leads to. It hands the
/// chosen gun to the gunner, puts up dummies, and measures the damage per second over three windows that may overlap.
/// It reads the tables for itself, and needs neither the game manager nor a save.
class TestDamage final : public Behaviour {
 public:
  static inline Ref<TestDamage> Instance;

  /// The dummies, oldest first.
  std::vector<Ref<Node>> exist_enemys;

  /// No shot on the range is critical, so that two readings can be compared.
  static float GetPlayerCurrentCrit() { return 0; }
  static float GetCritDamage() { return 1; }
  /// The damage a second of one of `num` pellets.
  static float GetDamage(int damage, int lv, int order, int num);

  /// Counts in every window that is running.
  void AddDamage(float value);
  /// Does nothing: each window ends by its own button or clock.
  void StopTest() {}

  void Describe(Fields& fields) override;
  void Created() override { Instance = this; }
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  static constexpr float kShortWindow = 10;
  static constexpr float kLongWindow = 60;

  /// Keeps `value` at the integer in the field; any other text gives way to the value as it was.
  void Connect(const Ref<InputField>& field, int& value);
  void ReadWeaponType();
  void AddEnemy();
  void RemoveEnemy();
  /// The panel's choices reach the gunner only here, as a window starts.
  void ChooseWeapon();
  /// In the device's language, as the range has no save.
  void WriteLabels();

  WeaponEnum weaponType = weapon::kPistol;
  int lv = 1;
  int order = 1;
  Ref<InputField> in_lv, in_order;
  /// Its options are members of WeaponEnum, by name.
  Ref<Dropdown> dp_gun;
  Ref<Button> btn_add, btn_reduce, btn_end;
  Template prefab_enemy;
  Ref<TestPlayer> player;
  Ref<Manager_Data> data;
  DamageMeter realtime;
  DamageMeter half{kShortWindow};
  DamageMeter one{kLongWindow};
  bool hasFire = false;

  /// The texts of the range's group, in order; the last is the unit under every meter's rate.
  std::vector<Ref<Text>> labels, units;
  /// Gives each gun's English beside its name, which is the Chinese.
  Ref<Node> Legend;
};

}  // namespace game
