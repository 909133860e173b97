#pragma once

#include <vector>

#include "driver/StageReport.h"

namespace driver {

class Driver;

enum class Campaigner {
  /// Fights well, and puts all he earns into gear and talents.
  Keen,
  /// Fights as well, but keeps to his starting gear and buys nothing.
  Frugal,
  /// Grows like the keen one, but in battle only holds the fire.
  Still,
};

/// A stage that has been lost this often ends the campaign.
inline constexpr int kMostTries = 6;

/// Plays stage after stage through the pointer alone, from the launch or the menu and through the tutorial, until
/// `lastStage` is won or a stage is given up; it ends on the main panel. It takes what battles and sections give, and
/// no daily prize, gift, pack, video or revive. Throws if the game does not let it go on.
std::vector<StageReport> PlayCampaign(Driver& driver, int lastStage, Campaigner who = Campaigner::Keen);

}  // namespace driver
