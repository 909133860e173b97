#pragma once

#include <string>

#include "battle/player/Projectile.h"

// The shots of a battle, shared by the soldier's gun, the shoulder guns and the gun drone.
namespace game {

/// One roll against the player's critical chance.
bool GetCritResult();

struct CritRoll {
  float damage;
  bool isCrit;
};
/// Rolls against the player's critical chance, and multiplies the damage if the roll is critical.
CritRoll RollCrit(float damage);
/// The same against a chance in percent and a multiplier of one's own.
CritRoll RollCrit(float damage, float chance, float multiplier);

/// The damage a second of one pellet of that item, with every modifier.
float ItemDamage(const WeaponData& weapon, int lv, int costGold, bool isUav);

/// The pellets of one pull of a trigger.
struct Volley {
  /// The name of the bullets' template.
  std::string bullet = "humanbullet";
  int num = 1;
  /// Seconds until the next volley.
  float rate = 0;
  /// The whole spread, in degrees.
  float angle = 0;
  ShotInfo shot;
};

/// Launches that pellet of a volley when its turn comes, as a routine of `shooter`: one behind the other or, if they
/// are `scattered`, each at random within a share of the interval `rate`.
void AfterPelletDelay(Component& shooter, int pellet, bool scattered, float rate, std::function<void()> launch);

/// Sends the pellets one after another from `fire_trans`, each with a critical roll of its own. Those still to come are
/// routines of `shooter`.
void FireRealBullet(Component& shooter, const Ref<Node>& fire_trans, const Volley& volley);
/// A beam through every enemy on its line. One critical roll counts for all, though no hit is shown as critical.
void LightFire(Vec3 fire_pos, Vec3 player_forward, float fire_damage, float fire_distance);

/// A pooled bullet or rocket of the battle.
class Bullet final : public Projectile {
 public:
  /// Arms a bullet that has just been put at the muzzle, and sends it off.
  void InitBullet(const ShotInfo& shot);

 private:
  void Explode(Vec3 point, const ShotInfo& shot) override;
};

}  // namespace game
