#pragma once

#include <vector>

#include "battle/Target.h"

namespace engine {
class TrailRenderer;
}  // namespace engine

namespace game {

struct WeaponData;

struct TargetHit {
  Mark target;
  Vec3 point;
  float distance;
};

/// The targets on a line, nearest first.
std::vector<TargetHit> TargetsOnRay(Vec3 origin, Vec3 direction, float length);
/// A beam: every target on the line takes the damage.
void BurnRay(Vec3 origin, Vec3 direction, float length, float damage);

/// What one bullet or rocket is armed with.
struct ShotInfo {
  /// A plain bullet of that gun.
  static ShotInfo Of(const WeaponData& weapon, float damage);

  float damage = 0;
  float range = 0;
  /// The seconds that it takes to cover its range.
  float flyTime = 0;
  /// The seconds of its way that its trail shows.
  float tailDistance = 0;
  bool canPierce = false;
  bool willBomb = false;
  /// Its critical roll has succeeded.
  bool canCrit = false;
  /// From a shoulder gun or a drone: a thinner trail and a smaller blast.
  bool isSmall = false;
};

/// A bullet or rocket. Whom it hits is settled as it leaves the muzzle; each of them is hurt when it gets there, even
/// if they have stepped aside.
class Projectile : public Behaviour {
 public:
  /// Sends it along its node's forward direction.
  void Launch(const ShotInfo& shot);

  void Describe(Fields& fields) override;

 protected:
  /// Makes the blast of a shot that `willBomb`, and does away with the projectile.
  virtual void Explode(Vec3 point, const ShotInfo& shot) = 0;
  /// It has covered its whole range.
  virtual void Arrive() { node->SetActive(false); }

  /// May be absent.
  Ref<TrailRenderer> trailRenderer;

 private:
  Routine Fly(ShotInfo shot);

  /// Left at each hit; may be absent.
  Template sparks;
  /// The glowing head, which goes out when the bullet stops; may be absent.
  Ref<Node> head;
};

}  // namespace game
