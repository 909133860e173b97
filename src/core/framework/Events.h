#pragma once

#include "engine/base/Enum.h"

namespace game {

// The news that passes through the EventCenter, each with the arguments it carries.
// clang-format off
NAMED_ENUM(eEventTypeEnum,
  ShowShopRedPoint,        // bool: an upgrade is affordable
  ShowTaskRedPoint,
  UpdateFixTopMoney,       // Vec3 source, bool: let coins fly from there
  UpdateFixTopGold,        // Vec3 source, bool: let gems fly from there
  UpdateFixTopExp,         // float levels gained
  UpdatePowerInfo,
  UpdateMoneyInfo,
  UpdateCritsInfo,
  RecycleBattleResources,
  LevelWin,
  ShowNotice,              // std::string text, float seconds
  ShowLoseInMainPanel,
  ShowPlayerHurtEffect,
  PlayerDie,
  StartBattle,
  ZombieDie,               // eZombieType, Vec3 position
  CreateNewEnemy,          // Ref<Enemy_Base>, bool: an elite
  ShowHud,                 // Vec3 position, int damage, bool: critical
  GetBuff,                 // BuffType, bool: on or off
  ShowBuffIcon,            // BuffType, float seconds or 0 for no timer
  AddBoxNum,
  Revive,
  MainSetLanguage,
  ShowBloodMoon,           // bool: the blood moon's banner, not the elite's
  ShowBuffHud,             // Vec3 position, int position in the battle's texts
  CreateDoor,              // float z of the farthest spawn
  ShowEquipDetail,         // bool show, the item, Ref<EquipItem> view
  ShowCanCombine,          // bool show, the item, Ref<Node> dragged cell
  UpdateEquipedProp,       // bool: the first fill
  CollideCrash,            // Vec3 position, int money
  DoubleReward,
  ShowAddHp,               // Vec3 position, std::string text
  ErnieReward,
  FreeBox,
  BlackFadeOut,
  DialReward,
  DoubleSingIn,
  ShineSelectStage,        // Ref<Image> frame of the centred stage
  DoubleStageReward,
  CloseGuide,
  GuideStart,              // int tutorial step
  ShowBuff,                // bool: show the buff icons
  SetSuperGiftEnable,      // bool: show its button
  SuperGiftCallBack,
  Daily, Gold1, Gold2, Gold3, Gold4, Money1, Money2, Money3, Money4,
  CloseWait,
  SaveNotice);             // the save has news for the player, or some is withdrawn: Manager_Save::NextNotice
// clang-format on

}  // namespace game
