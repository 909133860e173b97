#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace driver {

/// What soak runs have done, so that a monkey that gets nowhere does not pass for a game that never fails.
struct SoakTally {
  int actions = 0;
  /// How often each panel was found newly on top, and each battle's end, advertisement and relaunch was seen.
  std::map<std::string, int> seen;
};

/// The starting saves of consecutive seeds repeat after this many: each save in both languages, with and without ads.
int CountSoakStarts();

/// Lets the monkey loose for that many actions, on the starting save that the seed picks, in `folder`, which must be
/// empty. Now and then a frame takes far too long, the game is drawn, or it is quit and launched again hours later, and
/// a battle that drags on is helped to its end. After every action no fault may have been counted, no currency be
/// negative and no item be lost, and in the end a battle must start by touch. Throws otherwise, naming the seed and the
/// action; the same seed does the same again.
void Soak(std::uint64_t seed, int actions, const std::filesystem::path& folder, SoakTally& tally);

}  // namespace driver
