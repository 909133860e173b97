#pragma once

#include <string>

#include "driver/Driver.h"
#include "support/Paths.h"

namespace bench {

/// The save of a player who has come to that stage, with the given gun, both drones, the dog and every talent, and who
/// is too tough to fall during a benchmark.
std::string Veteran(int stage, int gun);

/// One run of the game on a throw-away save.
class Playthrough {
 public:
  /// The seconds after which a panel that has not come never will.
  static constexpr double kPatience = 5;

  /// Launches with the save's members changed by that JSON object; with none, as a new player. Runs no frame.
  explicit Playthrough(const std::string& save = {});

  /// The panel is on top, and the scenes under it have all come.
  static bool Shows(const std::string& panel);
  /// Runs frames until it does. Throws if it never does.
  void Await(const std::string& panel);
  /// One of the driver's commands. Throws if it fails.
  void Do(const std::string& command);

  /// Asks for that stage's battle, as the start button does.
  static void LoadBattle(int stage);
  /// From the launch to the end of the fighter's entrance.
  void EnterBattle(int stage);
  /// What comes before each frame of a fight: the finger sweeps the lane with the trigger held, and enemies of the
  /// stage's kinds are added until there are at least `crowd` between the fighter and the fog.
  void Fight(int crowd);

  support::TempFolder dataFolder;
  driver::Driver driver;

 private:
  int sweep_ = 0;
};

}  // namespace bench
