#pragma once

#include <string>
#include <vector>

#include "core/data/Enums.h"
#include "core/data/SheetRow.h"

// The rows of the tables in Data.json. A `Name` is the designers' label and is never shown. Money is the common
// currency, gold the rare one.
namespace game {

/// A gun, helmet, armour or drone. Its shown name is the "EquipPanel" text at `ID` - 1.
struct WeaponData {
  std::string Name;
  int ID = 0;
  eItemType ItemType{};
  /// Picks the frame around its icon.
  int Quality = 0;
  WeaponEnum Type{};
  /// The spread of a shot, in degrees.
  float Angle = 0;
  /// Seconds between shots.
  float Interval = 0;
  /// Of a whole shot, shared between its `Num` pellets.
  int Damage = 0;
  /// The seconds that a bullet flies.
  float BulletSpeed = 0;
  float Distance = 0;
  int Num = 0;
  /// The seconds that a tracer lingers.
  float TailDistance = 0;
  std::string IconName;
  /// The strength that the player is shown.
  int KDPS = 0;
  int Defence = 0;
  int Hp = 0;
  /// The position of the text that labels its stat.
  int PropName = 0;
  std::string AniName;
  /// The gold that one reinforcement costs, and the share of the base stat that it adds.
  int IntensifyPrice = 0;
  float IntensifyProp = 0;
  /// The share of the base stat that an item level adds.
  float LvUpAdd = 0;
  int OpenLevel = 0;
  /// Its weights in a normal box and in a super box.
  int LowProbability = 0;
  int HighProbability = 0;
  int FightingCapacity = 0;

  SHEET_ROW;
};

struct ZombieData {
  std::string Name;
  int ID = 0;
  std::string PrefabName;
  float Damage = 0;
  float Hp = 0;
  /// How far it strikes (`Distance`) and how far it sees (`Range`), both squared.
  float Distance = 0;
  float Range = 0;
  /// As multiples of the road's speed, so 1 stands still.
  float WalkSpeed = 0;
  float RunSpeed = 0;
  float Scale = 0;
  float DieEffScale = 0;
  float DieMoney = 0;

  SHEET_ROW;
};

struct TaskData {
  std::string TaskDes;
  int ID = 0;
  game::TaskType TaskType{};
  eZombieType KillZombieType{};
  int TaskNeedNum = 0;
  int RewardMoneyNum = 0;

  SHEET_ROW;
};

/// One text. It is addressed by its group, `Panel`, and its position among that group's rows.
struct LanguageData {
  int ID = 0;
  std::string Panel;
  std::string Chinese;
  std::string English;

  /// Empty while no language is chosen.
  const std::string& In(LanguageEnum language) const;

  SHEET_ROW;
};

struct ExpData {
  float BaseWin = 0;
  float WinCoe = 0;
  float BaseLose = 0;
  float LoseCoe = 0;
  float BaseLow = 0;
  float BaseHigh = 0;

  SHEET_ROW;
};

struct OrderData {
  float Order1 = 0;
  float Order2 = 0;
  float Order3 = 0;
  float Order4 = 0;
  float Order5 = 0;

  SHEET_ROW;
};

/// The price of an upgrade (1 power, 2 money, 3 critical): `Base` + `Coe` a level.
struct SkillStrongData {
  std::string Name;
  int ID = 0;
  int Base = 0;
  float Coe = 0;

  SHEET_ROW;
};

/// The effect of an upgrade: `Base` + `Coe` a level.
struct SkillEffectData {
  std::string Name;
  int ID = 0;
  float Base = 0;
  float Coe = 0;

  SHEET_ROW;
};

struct LevelMoneyData {
  int Base = 0;
  float Coe = 0;

  SHEET_ROW;
};

struct BuffData {
  std::string Name;
  BuffType Type{};
  float Coe = 0;
  /// Seconds; 0 for the rest of the battle.
  float Time = 0;

  SHEET_ROW;
};

struct PlayerBaseData {
  std::string Name;
  PlayerBaseType Type{};
  float value = 0;

  SHEET_ROW;
};

/// One stage of the round that the campaign repeats.
struct LevelConfig {
  int ID = 0;
  std::string Title;
  /// "Describe" in the asset.
  std::string Description;
  /// The number of an eLevelType.
  int LvType = 0;
  int UiIndex = 0;

  eLevelType Kind() const { return static_cast<eLevelType>(LvType); }

  SHEET_ROW;
};

/// How the difficulty follows the player's wins and losses.
struct DiffData {
  int ID = 0;
  float InitValue = 0;
  float Add = 0;
  float Reduce = 0;
  float UpLimit = 0;
  float DownLimit = 0;

  SHEET_ROW;
};

/// What a kill adds towards the next drop box, for the stages below `Stage`.
struct BoxScoreData {
  int Stage = 0;
  float min = 0;
  float max = 0;

  SHEET_ROW;
};

/// One of the looks that a battle scene may have.
struct SceneLightFogData {
  int SceneID = 0;
  float FogRed = 0;
  float FogGreen = 0;
  float FogBlue = 0;
  float LightEulerX = 0;
  float LightEulerY = 0;
  float LightEulerZ = 0;
  float LightR = 0;
  float LightG = 0;
  float LightB = 0;

  SHEET_ROW;
};

/// How many enemy kinds may appear from `Stage` on.
struct ZombieOpenLvData {
  int Stage = 0;
  int TypeCount = 0;

  SHEET_ROW;
};

/// The difficulty from `Stage` on.
struct StageDiffcultyData {
  int Stage = 0;
  float EnemyHP = 0;
  /// The chance of a special zombie, in percent.
  int SkillRate = 0;
  int PlayerHp = 0;
  int BossCount = 0;

  SHEET_ROW;
};

struct TalentData {
  std::string Name;
  /// The number of a TalentType.
  int ID = 0;
  /// Percent a level.
  float Coe = 0;

  SHEET_ROW;
};

/// The prize of sign-in day `ID`.
struct SigninData {
  int ID = 0;
  RewardEnum Type{};
  int Num = 0;

  SHEET_ROW;
};

/// A prize that the lucky wheel may carry. It grows by `Coe` with each spin of the day.
struct DialData {
  int ID = 0;
  RewardEnum Type{};
  int MinNum = 0;
  int MaxNum = 0;
  int Coe = 0;

  SHEET_ROW;
};

/// The prize of one card of the slot grid.
struct ErnieData {
  int Index = 0;
  RewardEnum Type{};
  int Num = 0;

  SHEET_ROW;
};

struct StageRewardData {
  int ID = 0;
  RewardEnum Type{};
  int Num = 0;
  int Coe = 0;

  SHEET_ROW;
};

/// What the lucky cards pay on one draw.
struct LuckyCardData {
  int Times = 0;
  float Rate_Gold_min = 0;
  float Rate_Gold_max = 0;
  float Rate_Money_min = 0;
  float Rate_Money_max = 0;

  SHEET_ROW;
};

/// One step of the tutorial.
struct NoviceGuideData {
  int ID = 0;
  /// 1 if the next step follows by itself, `NextDelay` seconds after this one.
  int IsNext = 0;
  int Des = 0;
  /// The highlighted control is tagged "Guide" and this number.
  int Tag = 0;
  /// Unless 0, the object tagged "Event" and this number receives the step's pointer events.
  int EventTag = 0;
  /// How the step ends.
  std::string EventType;
  std::string Panel;
  float NextDelay = 0;

  SHEET_ROW;
};

/// The attribution service's token, `Code`, for the game's event `Name`.
struct EventData {
  int ID = 0;
  std::string Code;
  std::string Name;
  std::string Platform;

  SHEET_ROW;
};

/// The whole of Data.json.
struct ResourcesData {
  std::vector<WeaponData> weaponDatas;
  std::vector<ZombieData> zombieDatas;
  std::vector<TaskData> taskDatas;
  std::vector<LanguageData> languageDatas;
  ExpData expData;
  OrderData orderData;
  std::vector<SkillStrongData> skillStrongDatas;
  std::vector<SkillEffectData> skillEffectDatas;
  LevelMoneyData levelMoneyData;
  std::vector<BuffData> buffDatas;
  std::vector<PlayerBaseData> playerBaseDatas;
  std::vector<LevelConfig> LevelConfigDatas;
  std::vector<DiffData> DiffcultDatas;
  std::vector<BoxScoreData> BoxScoreDatas;
  std::vector<SceneLightFogData> sceneFogDatas;
  std::vector<ZombieOpenLvData> zombieOpenLvDatas;
  std::vector<StageDiffcultyData> stageDiffDatas;
  std::vector<TalentData> talentDatas;
  std::vector<SigninData> signinDatas;
  std::vector<DialData> dialDatas;
  std::vector<ErnieData> ernieDatas;
  std::vector<StageRewardData> stageRewardDatas;
  std::vector<LuckyCardData> luckyCardDatas;
  std::vector<NoviceGuideData> guideDatas;
  std::vector<EventData> eventDatas;

  void Describe(engine::Fields& fields);
};

}  // namespace game
