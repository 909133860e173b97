#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/save/PlayerInformation.h"

namespace driver {

struct Glance;

/// How one battle went. Times are the game's seconds, and only what is in view counts.
struct BattleReport {
  bool won = false;
  double seconds = 0;
  /// At the door.
  int hp = 0;
  int maxHp = 0;
  /// The gun last in hand; 0 for a vehicle.
  int weapon = 0;
  int kills = 0;
  /// When the first enemy showed.
  std::optional<double> firstEnemy;
  /// The most enemies at once.
  int crowd = 0;
  /// For how long an enemy was in the lower half of the screen, and for how long an elite showed.
  double pressed = 0;
  double elite = 0;

  /// Takes note of the running battle, which began at that time.
  void Watch(const Glance& glance, double start);
};

/// One stage of a campaign.
struct StageReport {
  int stage = 0;
  std::string kind;
  /// What the player had when he set out for the last try: talent levels in all, and what he wore.
  int talents = 0;
  std::vector<game::BagItem> worn;
  std::vector<BattleReport> tries;

  bool IsWon() const { return !tries.empty() && tries.back().won; }
};

/// The stage with the number of its tries and the figures of the last.
nlohmann::ordered_json ToJson(const StageReport& report);

}  // namespace driver
