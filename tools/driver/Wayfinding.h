#pragma once

// Getting about the game through the pointer alone. Where a player would be stuck, these throw and say where.
namespace driver {

class Driver;

/// The seconds after which a battle that is still being fought counts as one that never ends.
inline constexpr double kLongestBattle = 3600;

/// Whether the battle's panel is on top.
bool IsInBattle();

/// Goes through whatever comes, until the main panel waits for the next battle. It fights a battle to its end, sits
/// through advertisements, follows the tutorial, and leaves each panel without taking or buying more than it must.
void ReturnToMenu(Driver& driver);

/// Taps the main panel's start button, and waits for the battle.
void StartBattle(Driver& driver);

}  // namespace driver
