#pragma once

#include <functional>

namespace driver {

class Driver;
struct Glance;

/// How good a player the bot is. The defaults are those of a decent one.
struct BotSkill {
  /// The seconds before it acts on what it has seen; it looks ten times a second, which adds up to a tenth more.
  double reaction = 0.2;
  /// In canvas units a second.
  float fingerSpeed = 750;
  /// How far from where it wants to be it may stop, in world units.
  float sloppiness = 0.3f;
  /// How often in a second its mind wanders, so that for half a second it carries on as it was.
  float lapses = 0.2f;
  /// Only holds the fire, where the battle has put it.
  bool standsStill = false;
};

/// Is shown each of the bot's glances as it is taken.
using Onlooker = std::function<void(const Glance&)>;

/// Fights the battle that is running or loading, through the pointer alone, until another panel covers it or that many
/// seconds have passed. It aims at the most pressing enemy, dodges, collects, takes the better of its two guns, and
/// saves the air strike for an elite or an emergency. The finger lifts with the next frame. Throws if no battle comes.
void PlayBattle(Driver& driver, double seconds, const BotSkill& skill = {}, const Onlooker& onlooker = {});

}  // namespace driver
