#pragma once

#include <vector>

#include "core/data/Enums.h"
#include "core/framework/Behaviour.h"

namespace game {

class Player;

/// Whatever an enemy leaves or throws on the road to hurt or hinder the player. A trap only moves and hits: whoever
/// takes it from the pool places it and says how long it stays. It hurts when the player enters it, not while he stays.
class Trap : public Behaviour {
 public:
  DamageType DamageTP = DamageType::Normal;
  /// Grows with the stage.
  int TrapDamage = 0;

  void Describe(Fields& fields) override;
  void Enabled() override;
  void ContactEntered(Collider& other) override;

 protected:
  /// Moves towards the player's end of the road for one frame.
  void Advance(float speed);
};

// What lies on the ground: TrapsOnGround.cpp.

/// A pool that lies still on the passing road.
class PosionTrap : public Trap {
 public:
  void Update() override;
};

/// Lobs three pods, each of which lands as a pool of poison or hatches a small spider.
class BigPosionTrap final : public PosionTrap {
 public:
  /// For the spawner to set, right after it has taken this from the pool.
  bool spawnSpider = false;

  void Describe(Fields& fields) override;
  void Enabled() override;
  void LateUpdate() override;
  void Disabled() override;

 private:
  void Lob(size_t pod, Vec3 landing);
  void Land(size_t pod);

  /// One of each for each pod: in flight, the mark where it will land, the pool, and the two ways to burst.
  std::vector<Ref<Node>> FlyEffs, Marks, Traps, Spurting, SpawnEffets;
};

/// A zone of frost that walks with a special zombie. The player is slowed for as long as he is in any such zone.
class SlowTrap final : public Trap {
 public:
  /// For the spawner to set.
  Ref<Node> EnemyFollow;

  void ContactEntered(Collider& other) override;
  void ContactLeft(Collider& other) override;
  void Update() override;
  void Disabled() override;

 private:
  void Release();

  /// The player, while he is in this zone.
  Ref<Player> _held;
};

// What comes down the road: TrapsInMotion.cpp.

/// A barrier across part of the road.
class Electric final : public Trap {
 public:
  void Describe(Fields& fields) override;
  void Enabled() override;
  void Update() override;

 private:
  Ref<Node> Collider;
};

/// Two barriers, one on each side, with a way between them.
class BigElectric final : public Trap {
 public:
  void Describe(Fields& fields) override;
  void Enabled() override;
  void Update() override;

 private:
  Ref<Node> Collider0, Collider1;
};

/// A spinning triangle of sparks.
class ElectricTri final : public Trap {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

 private:
  Ref<Node> Center;
};

/// Zigzags from one side of the road to the other.
class FireBall final : public Trap {
 public:
  void Enabled() override;
  void Update() override;

 private:
  void Head(bool left);

  bool _isToLeft = false;
};

/// Two balls of fire that circle each other.
class FireBallX final : public Trap {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

 private:
  Ref<Node> Ball1, Ball2, Center;
};

/// Leaves its parent at an angle, then homes on the player until it has passed him.
class Missile final : public Trap {
 public:
  void Enabled() override;
  void Update() override;

 private:
  float lifeTime = 0;
  Vec3 _startDir{kBack};
};

/// Flies straight from above its parent, at a fixed heading in the world.
class Shot : public Trap {
 public:
  void Describe(Fields& fields) override;
  void Enabled() override;
  void Update() override;
  void Disabled() override;

 protected:
  virtual void Aim(Vec3 degrees) { node->SetEuler(degrees); }

 private:
  static constexpr float kNoAngle = -1;

  float Angle = kNoAngle;
  float Speed = 16;
};

/// A shot whose heading counts from its parent's.
class Shot_Local final : public Shot {
 protected:
  void Aim(Vec3 degrees) override { node->SetLocalEuler(degrees); }
};

}  // namespace game
