#pragma once

#include <string_view>
#include <vector>

#include "battle/player/AutoWeapon.h"
#include "battle/player/Projectile.h"
#include "core/data/Enums.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game {

class ChainBolt;
class FireArea;
struct WeaponData;

/// The gun in a soldier's hands, in a battle or on the firing range: its model, its muzzle, the recoil and the rhythm
/// of its shots. What a shot is made of and what it deals is the subclass's Fire. It needs no game manager; its nodes
/// are those of Templates/parts/Gunner.
class HandGun : public AutoWeapon {
 public:
  /// The speed of the legs' clip that keeps up with the road.
  static constexpr float kWalkingPace = 0.6f;

  /// Makes the stun gun's bolt and readies the muzzle. Once, before the first gun is equipped.
  void Init();
  /// Nothing fires until a gun is equipped.
  void StartFire() override;
  void StopFire() override;
  void PutOutFlame() const;

  void Describe(Fields& fields) override;

 protected:
  /// Takes up the row's rate of fire and the muzzle of its kind. The model stays as it is until ShowGun.
  void Equip(const WeaponData& weapon);
  /// Shows the model of the equipped gun, and no other.
  void ShowGun() const;
  WeaponEnum Type() const;
  /// Whether the equipped gun shoots bullets, as opposed to rockets, rays, flames or nothing.
  bool ShootsBullets() const;

  /// The moment at which a shot leaves the gun.
  virtual void Fire() = 0;
  /// A bullet or rocket of the equipped gun.
  ShotInfo MakeShot(float damage) const;
  /// The flare, the light on the road and the sparks that go with a shot of the equipped gun.
  void FlashMuzzle() const;
  /// The flare and the light alone.
  void Flare() const;

  /// Null until a gun is equipped.
  const WeaponData* weapon_current = nullptr;
  /// The sound of a shot.
  std::string_view FireName = "fire";
  Ref<Animator> animator;
  /// Where bullets start; it points along the aim.
  Ref<Node> trans_fire;
  /// The tip of the barrel.
  Ref<Node> trans_playFireeffect;
  Ref<FireArea> fireArea;
  Ref<ChainBolt> thunder;

 private:
  void PullTrigger() final;
  /// What runs for as long as the trigger is held: the flame, or the stream of shell cases. Absent for a ray gun.
  Ref<ParticleSystem> Stream() const;
  void StartStream() const;
  void StopStream() const;
  Ref<ParticleSystem> MuzzleEffect() const;

  /// By WeaponEnum.
  std::vector<Ref<Node>> go_guns;
  Ref<Node> trans_fireslashA;
  Ref<Node> go_fireLight;
  Ref<ParticleSystem> ps_firecase, ps_fireFire;
  Ref<ParticleSystem> ps_normalfire, ps_grapefire, ps_rpgfire, ps_lightfire, ps_thunderFireeffect;
  Template prefab_thunderbullet;

  bool canPierce = false;
  bool canBoom = false;
};

}  // namespace game
