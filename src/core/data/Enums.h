#pragma once

#include "engine/base/Enum.h"

// The kinds that the tables, the save and several layers share. The save stores numbers and the assets spell names, so
// neither may change.
namespace game {

/// What an item is, and so which equipment slots take it.
NAMED_ENUM(eItemType, Null, Weapon, Helmet, Armor, UAV);

NAMED_ENUM(LanguageEnum, Null, Chinese, English);

/// The kind of an item's row. The designers' sheet spells these in Chinese; code may use the names in `weapon` below.
NAMED_ENUM(WeaponEnum, 手枪, 步枪, 霰弹枪, 机枪, 狙击枪, 火箭筒, 激光枪, 电击枪, 喷火枪, 重机枪, 榴弹枪, 弓弩, 斧子,
           三级头, 三级甲, 机枪无人机, 喷火无人机);

namespace weapon {
inline constexpr WeaponEnum kPistol = WeaponEnum::手枪;
inline constexpr WeaponEnum kRifle = WeaponEnum::步枪;
inline constexpr WeaponEnum kShotgun = WeaponEnum::霰弹枪;
inline constexpr WeaponEnum kMachineGun = WeaponEnum::机枪;
inline constexpr WeaponEnum kSniperRifle = WeaponEnum::狙击枪;
inline constexpr WeaponEnum kRocketLauncher = WeaponEnum::火箭筒;
inline constexpr WeaponEnum kLaserGun = WeaponEnum::激光枪;
inline constexpr WeaponEnum kStunGun = WeaponEnum::电击枪;
inline constexpr WeaponEnum kFlamethrower = WeaponEnum::喷火枪;
inline constexpr WeaponEnum kHeavyMachineGun = WeaponEnum::重机枪;
inline constexpr WeaponEnum kGrenadeLauncher = WeaponEnum::榴弹枪;
inline constexpr WeaponEnum kCrossbow = WeaponEnum::弓弩;
inline constexpr WeaponEnum kAxe = WeaponEnum::斧子;
inline constexpr WeaponEnum kHelmet = WeaponEnum::三级头;
inline constexpr WeaponEnum kBodyArmor = WeaponEnum::三级甲;
inline constexpr WeaponEnum kGunDrone = WeaponEnum::机枪无人机;
inline constexpr WeaponEnum kFlameDrone = WeaponEnum::喷火无人机;
}  // namespace weapon

/// A prize. NBox is a normal box, SBox a super box.
NAMED_ENUM(RewardEnum, Gold, Money, NBox, SBox, Equipment);

NAMED_ENUM(PlayerBaseType, Crit, CritDamage, Hp);

NAMED_ENUM(TaskType, Kill, Clear, GetNewWeapon);

/// The kind of a stage. A Shot stage lends the soldier a gun, a Drive stage a vehicle.
NAMED_ENUM(eLevelType, Shot = 1, Normal, Drive, Elite, Runner, Tank, Mouse);

NAMED_ENUM(eZombieType, Walker, Runner, Giant, Elite, SmallSpider, Mouse, Dragonfly, Leopard, Tortoise);

/// What a pick-up or a trap does to the soldier for a while.
NAMED_ENUM(BuffType, UpDamage, UpMoney, UpCrits, UpHPMax, DownSpeed, ShoulderF, ShoulderH, ShoulderL, ShoulderS,
           ShoulderR, Heal, Null);

/// Indexes the player's talent levels. Equip raises the healing of a first-aid kit.
NAMED_ENUM(TalentType, HPMAX, Shoulder, AirSupport, Attack, Defence, Money, UAV, Equip, Invincible);
inline constexpr int kTalentCount = 9;

/// The kind of a hit on the soldier.
NAMED_ENUM(DamageType, Normal, Ice, Fire, Electricity, Venom);

NAMED_ENUM(eCarType, None, Laser, Fire, Gatlin, Grenade, Dozer);

/// What a rewarded video is watched for.
NAMED_ENUM(eAdType, Relive, DoubleReward, ErnieReward, FreeBox, DialReward, DoubleSingIn, DoubleStageReward);

}  // namespace game
