#pragma once

#include "battle/enemies/Enemy_Base.h"

namespace engine {
struct Model;
}

namespace game {

class Enemy_Shield;

/// The common zombie. It shambles or stands until it sees the player, and then comes for him.
class Enemy_Walker final : public Enemy_Base {
 public:
  Enemy_Walker();

  void InitProp(const ZombieData* data, const SpecialZB* skill) override;
  void Describe(Fields& fields) override;

 private:
  /// Models with the same bones and clips, of which each life takes one.
  std::vector<Asset<Model>> looks;
};

/// Fast and frail. Now and then one glows red, and blows up when it dies.
class Enemy_Runner final : public Enemy_Base {
 public:
  Enemy_Runner();

  void InitProp(const ZombieData* data, const SpecialZB* skill) override;
};

/// Slow and tough; it slams the road.
class Enemy_Giant final : public Enemy_Base {
 public:
  Enemy_Giant();

 private:
  void PlayAtk() override { SlamGround(); }
};

/// Marches straight on behind a shield that is twice as tough as itself.
class Enemy_ShieldWalker final : public Enemy_Base {
 public:
  Enemy_ShieldWalker();

  void InitProp(const ZombieData* data, const SpecialZB* skill) override;
  void Describe(Fields& fields) override;

  Ref<Enemy_Shield> Shield;
};

}  // namespace game
