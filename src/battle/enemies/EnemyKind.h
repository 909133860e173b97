#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "battle/enemies/states/StateIds.h"
#include "core/data/Enums.h"

namespace game {

/// The line that the elites hold, and the one at which the shooters stop advancing.
inline constexpr float kTopZ = -17;
inline constexpr float kPatrolZ = -12;
/// How long whatever an enemy throws or leaves stays on the road.
inline constexpr float kTrapSeconds = 8;

/// What sets one kind of enemy apart from the others, as a table.
struct EnemyKind {
  /// A way out of a state. `data` is the seconds of an Internal trigger, or the z of a MoveToZ.
  struct Transition {
    eState from;
    eTrigger trigger;
    eState to;
    std::optional<float> data{};
  };

  /// The clips for each eAnimationTp. Of several it picks any.
  struct Clips {
    using Names = std::vector<std::string>;
    Names atkName{}, walkName{}, runName{}, idleName{}, spawnName{};

    const Names& For(eAnimationTp purpose) const {
      return *std::array{&atkName, &walkName, &runName, &idleName, &spawnName}.at(static_cast<int>(purpose));
    }
  };

  /// Decides the coin, the drop box and whether touching the player blows it up.
  eZombieType type;
  /// What its kill is announced as; with none it goes unannounced.
  std::optional<eZombieType> countsAs;
  /// It accepts a special zombie's skill.
  bool canBeSpecial = false;
  /// Hits do not stop it short.
  bool unstoppable = false;
  Clips clips{};
  /// It has the states that are named here, and Null and Die. A state's triggers are tested in this order.
  std::vector<Transition> transitions;
};

/// The ways of those that simply come for the player. With `mayStand`, one may also wait until it sees him.
inline std::vector<EnemyKind::Transition> Hunting(bool mayStand) {
  std::vector<EnemyKind::Transition> ways{{eState::Move, eTrigger::CanAtk, eState::Attack},
                                          {eState::Move, eTrigger::FindTarget, eState::Chase},
                                          {eState::Chase, eTrigger::CanAtk, eState::Attack}};
  if (mayStand) ways.push_back({eState::Idle, eTrigger::FindTarget, eState::Chase});
  return ways;
}

}  // namespace game
