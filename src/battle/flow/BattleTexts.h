#pragma once

#include "core/framework/Panel.h"

namespace game {

/// The positions of the battle's texts. Those of the pick-ups come with the pick-ups.
namespace battle_text {
inline constexpr int kBloodMoon = 0;
inline constexpr int kEliteComes = 1;
inline constexpr int kHoldToFire = 5;
inline constexpr int kOpeningLines[] = {6, 7};
inline constexpr int kElite = 8;
inline constexpr int kSection = 9;
inline constexpr int kTapToSwitch = 15;
inline constexpr int kShoulderGunNotice = 20;
inline constexpr int kStage = 21;
inline constexpr int kFirstAidNotice = 22;
}  // namespace battle_text

inline const std::string& BattleText(int position) { return TextOf("BattlePanel", position); }

/// The bonuses that can be chosen between two levels. Their names follow one another among the public texts.
inline constexpr BuffType kChoosableBuffs[] = {BuffType::UpDamage, BuffType::UpHPMax, BuffType::Heal};
inline constexpr int kFirstChoosableBuffText = 7;

}  // namespace game
