#pragma once

#include "core/save/PlayerInformation.h"

namespace game {

/// Whether the menu opens the super gift by itself: it does for as long as one early stage is the highest.
inline bool IsSuperGiftOffered(const PlayerInformation& record) {
  constexpr int kOfferStage = 3;
  return record.stage == kOfferStage && !record.RemoveAds;
}

}  // namespace game
