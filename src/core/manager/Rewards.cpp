/*
 * Hands gold and money straight to the manager's balances, but turns a box into a request: its
 * fields are set on the manager first, and then the panel is pushed. Equipment changes nothing and
 * has no icon.
 */
#include "core/manager/Rewards.h"

#include "core/framework/Manager_UI.h"
#include "core/manager/Manager_Medium.h"

namespace game {

void GrantReward(RewardEnum type, int amount, Vec3 source) {
  Manager_Medium& medium = Medium();
  if (type == RewardEnum::Gold) {
    medium.AddGold(amount, source, true);
  } else if (type == RewardEnum::Money) {
    medium.AddMoney(amount, source, true);
  } else if (type != RewardEnum::Equipment) {
    // Both flags are written each time, or a value from an earlier box would carry over.
    medium.isStoreBox = false;
    medium.isADNBox = type == RewardEnum::NBox;
    medium.boxnum = amount;
    Manager_UI::Instance()->PushPanel(UIPanelType::UIOpenboxPanel);
  }
}

const char* RewardIcon(RewardEnum type) {
  switch (type) {
    case RewardEnum::Gold: return "Sprites/icons/gold";
    case RewardEnum::Money: return "Sprites/icons/money";
    case RewardEnum::NBox: return "Sprites/render/box_normal";
    case RewardEnum::SBox: return "Sprites/render/box_super";
    default: return "";
  }
}

}  // namespace game
