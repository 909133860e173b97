#pragma once

#include "battle/enemies/Enemy_Base.h"

namespace game {

/// The ogre. Its hammer sends a wave of fire at the player.
class Enemy_Elite final : public Enemy_Elite_Base {
 public:
  Enemy_Elite();

 private:
  void PlayAtk() override;
};

/// Strikes with its tail, which forks fire toward the middle of the road.
class Enemy_Scorpion final : public Enemy_Elite_Base {
 public:
  Enemy_Scorpion();

  std::string GetAniName(eAnimationTp aniType) override;

 private:
  void PlayAtk() override;
  bool IsOnTheRight() const;
};

/// The beetle. It marks a spot, and leaps there in a high arc.
class Enemy_SixFeet final : public Enemy_Elite_Base {
 public:
  Enemy_SixFeet();

 private:
  void PlayAtk() override { SlamGround(); }
};

/// Keeps its sight on the player, rears, and darts at him.
class Enemy_BigHand final : public Enemy_Elite_Base {
 public:
  Enemy_BigHand();
};

/// Throws eggs, from which small spiders hatch.
class Enemy_BigSpider final : public Enemy_Elite_Base {
 public:
  Enemy_BigSpider();
};

/// Travels under the road, and breaks through it to spit poison.
class Enemy_Pillar final : public Enemy_Elite_Base {
 public:
  Enemy_Pillar();

  void InitProp(const ZombieData* data, const SpecialZB* skill) override;
};

}  // namespace game
