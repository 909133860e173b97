#pragma once

#include "battle/enemies/Enemy_Base.h"

namespace engine {
class AudioSource;
}

namespace game {

/// A rat. They come in packs.
class Enemy_Mouse final : public Enemy_Base {
 public:
  Enemy_Mouse();

 private:
  void AfterDeath() override;
};

/// Hatches from the big spider's eggs.
class Enemy_SmallSpider final : public Enemy_Base {
 public:
  Enemy_SmallSpider();
};

/// The leopard. It runs at the player, pounces once, and then lopes on down the road.
class Enemy_Loepard final : public Enemy_Base {
 public:
  Enemy_Loepard();

  std::string GetAniName(eAnimationTp aniType) override;
};

/// One that keeps its distance and shoots, at the moment that the AnimationEvent on its model passes on.
class Enemy_Shooter : public Enemy_Base {
 public:
  void InitFSM(bool isNew) override;

 protected:
  using Enemy_Base::Enemy_Base;
};

/// Darts from spot to spot, buzzing, and shoots its sting.
class Enemy_Dragonfly final : public Enemy_Shooter {
 public:
  Enemy_Dragonfly();

  void InitProp(const ZombieData* data, const SpecialZB* skill) override;
  void Disabled() override;

 private:
  void PlayAtk() override;

  Ref<AudioSource> _flySource;
};

/// Plods from spot to spot and spits fireballs. Its shell outlives it.
class Enemy_Tortoise final : public Enemy_Shooter {
 public:
  Enemy_Tortoise();

  void Die() override;
  void Describe(Fields& fields) override;

 private:
  void PlayAtk() override;

  /// Its mouth.
  Ref<Node> firPos;
};

/// Lies on the road and soaks up shots. It harms nobody, and is no kill.
class Enemy_TortoiseShell final : public Enemy_Base {
 public:
  Enemy_TortoiseShell();

  void ContactEntered(Collider&) override {}
};

}  // namespace game
