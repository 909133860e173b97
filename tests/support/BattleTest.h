#pragma once

#include <functional>

#include "battle/enemies/Enemy_Base.h"
#include "battle/flow/WaveManager.h"
#include "battle/player/Player.h"
#include "support/GameTest.h"

namespace support {

/// A scenario that begins inside a battle.
class BattleTest : public GameTest {
 protected:
  /// Plays the stage up to the end of the fighter's entrance, before the first wave. `save` is merged over a save that
  /// has just reached that stage.
  void EnterBattle(int stage, const std::string& save = "{}", std::uint64_t seed = 1);
  /// The same without the waves, so that the road holds only what the test puts there. No door comes.
  void EnterEmptyRoad(int stage, const std::string& save = "{}");
  /// Gives the fighter more hit points than any test will take.
  static void Toughen();

  /// One enemy by its spawn name; of a pack, the last.
  static engine::Ref<game::Enemy_Base> Spawn(const std::string& name);
  /// The same, moved to `offset` from the fighter.
  static engine::Ref<game::Enemy_Base> Spawn(const std::string& name, engine::Vec3 offset);
  /// Runs frames until `reached` holds. False if it still does not after that long.
  bool WaitUntil(const std::function<bool()>& reached, double seconds);

  static game::Player& Fighter() { return *game::Player::Instance(); }
  static game::WaveManager& Waves() { return *game::WaveManager::Instance(); }
};

}  // namespace support
