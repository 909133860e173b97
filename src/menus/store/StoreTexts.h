#pragma once

/// The positions of the texts that the store, its odds and the box panel share.
namespace game::store_text {

inline constexpr char kGroup[] = "StorePanel";

inline constexpr int kDailyPack = 0;
inline constexpr int kGold = 1;
inline constexpr int kMoney = 2;
inline constexpr int kLevel = 3;
inline constexpr int kBoxes = 4;
inline constexpr int kOneMore = 5;
inline constexpr int kClaim = 6;
/// An item's name stands its id further on.
inline constexpr int kBeforeItemNames = 6;
inline constexpr int kFree = 23;
inline constexpr int kWatch = 24;
inline constexpr int kOdds = 25;
inline constexpr int kFirstOddsLine = 26;
inline constexpr int kNormalBox = 32;
inline constexpr int kSuperBox = 33;

}  // namespace game::store_text
