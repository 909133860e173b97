#pragma once

#include <vector>

#include "battle/player/AutoWeapon.h"
#include "core/data/Enums.h"

namespace engine {
class AudioSource;
class PointLight;
}  // namespace engine

namespace game {

/// The armament of the vehicle that a driving stage lends the player: a cannon, a laser, or a bulldozer's blades and
/// saws. What it deals depends on the stage alone.
class Vehicle final : public AutoWeapon {
 public:
  void Init(eCarType carType);
  /// The body sways for the rest of the battle.
  void StartRocking() const;
  /// Silences the bulldozer.
  void StopSaws();
  /// The shot itself, without its flash and sound.
  void CreateBullte();

  /// The bulldozer has nothing to fire.
  void StartFire() override;
  void StopFire() override;

  void Describe(Fields& fields) override;
  void Disabled() override { StopSaws(); }

 private:
  void PullTrigger() override;
  Routine StartSaws();
  /// A new shell at the muzzle or, once there are enough of them, the oldest.
  Ref<Node> NextShell();

  Ref<Node> go_carmodel;
  Ref<Node> cannon;
  /// The blades and the saws.
  Ref<Node> go_dozer;
  Ref<Node> trans_fire;
  Ref<Node> trans_fireslashA, trans_fireslashB;
  Ref<PointLight> light_car;
  Template prefab_bullet;

  eCarType _carType = eCarType::None;
  Ref<Node> bulletParent;
  std::vector<Ref<Node>> bulletPool;
  std::size_t bulletIndex = 0;
  Ref<AudioSource> _sow1, _sow2;
};

/// The cannon's shell, which ploughs on through every enemy in its way.
class CarBullet final : public Behaviour {
 public:
  /// Sends it `fireRange` ahead in `seconds`.
  void InitBullet(float seconds, float damage, float fireRange);

  void Describe(Fields& fields) override;
  void ContactEntered(Collider& other) override;

 private:
  /// The effect of a hit.
  Template bomb;
  float _damage = 0;
};

/// A blade or a saw, which hurts each enemy that it runs into.
class CarDozer final : public Behaviour {
 public:
  void ContactEntered(Collider& other) override;
};

class CarWheel final : public Behaviour {
 public:
  void Update() override;
};

}  // namespace game
