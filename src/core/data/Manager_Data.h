#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Configuration.h"
#include "core/data/Rows.h"
#include "engine/scene/Component.h"

namespace game {

/// The stages after which the level table repeats.
inline constexpr int kLevelRowCount = 50;

/// The game's tables and tuning values, read once at launch and never changed. A row that a lookup hands out lives as
/// long as this component; a lookup that answers a pointer answers null for a key that is not there.
class Manager_Data : public engine::Component {
 public:
  /// Reads "Data" and "ScriptsObj/Configuration". Throws a FatalError with the file, the row and the reason if they, or
  /// the level assets, are not what the game needs.
  void Load();

  /// Item 1 for an unknown id, such as an empty slot's 0.
  const WeaponData& TryGetWeaponData(int id) const;
  /// The ids of that kind in table order; the pistols' if there are none.
  const std::vector<int>& TryGetWeaponData(WeaponEnum type) const;
  /// An item drawn by the odds of a super box (`isHigh`) or a normal one.
  const WeaponData& GetRandomWeapon(bool isHigh) const;
  /// One of the guns that a Shot stage lends, at random.
  const WeaponData& GetShotWeaponData() const;

  const ZombieData* TryGetZombieData(int id) const;
  const TaskData* TryGetTaskData(int id) const;
  const SkillStrongData* TryGetSkillstrongData(int id) const;
  const SkillEffectData* TryGetSkilleffectData(int id) const;
  const BuffData* TryGetBuffData(BuffType type) const;
  const PlayerBaseData* TryGetPlayerbaseData(PlayerBaseType type) const;
  const std::vector<SceneLightFogData>* TryGetSceneFogData(int SceneIndex) const;
  const TalentData* TryGetTalentData(TalentType type) const;
  const TalentData* TryGetTalentData(int type) const;
  const SigninData* TryGetSigninData(int day) const;
  const ErnieData* TryGetErnieData(int Index) const;
  const StageRewardData* TryGetStageRewardData(int Index) const;
  const NoviceGuideData* GetNoviceGuideData(int guideID) const;
  /// Only among the rows of the "Android" platform.
  const EventData* GetEventData(std::string_view name) const;

  /// The level row of a stage, counted from 1.
  const LevelConfig& GetLevelConfig(int stage) const;
  /// The last band that begins at or before the stage; the first if none does.
  const StageDiffcultyData& GetStageDiff(int stage) const;
  /// The last row for an index past the end.
  const LuckyCardData& GetLuckData(int index) const;

  /// The texts of one group, such as "MainPanel", by position. Empty for an unknown group.
  const std::vector<const LanguageData*>& TextGroup(std::string_view panel) const;
  /// The "EquipPanel" text at that position, in the game's language.
  const std::string& GetString(int index) const;

  int _totalLowProbability = 0;
  int _totalHighProbability = 0;
  /// The rows of `DataDic_Weapon` in table order.
  std::vector<const WeaponData*> List_Weapon;
  std::map<int, WeaponData> DataDic_Weapon;
  std::map<WeaponEnum, std::vector<int>> DataDic_Weapons;
  std::map<int, ZombieData> DataDic_Zombie;
  std::map<int, TaskData> DataDic_Task;
  std::vector<LanguageData> List_Language;
  game::ExpData ExpData;
  game::OrderData OrderData;
  std::map<int, SkillStrongData> DataDic_SkillStrong;
  std::map<int, SkillEffectData> DataDic_SkillEffect;
  game::LevelMoneyData LevelMoneyData;
  std::map<BuffType, BuffData> DataDic_Buff;
  std::map<PlayerBaseType, PlayerBaseData> DataDic_PlayerBase;
  std::vector<LevelConfig> LevelConfigDatas;
  std::vector<DiffData> DiffcultyDatas;
  Configuration Config;
  std::vector<BoxScoreData> BoxScoreDatas;
  std::map<int, std::vector<SceneLightFogData>> DataDic_SceneFog;
  std::vector<ZombieOpenLvData> ZombieOpenLvDatas;
  std::vector<StageDiffcultyData> stageDiffDatas;
  std::map<int, TalentData> DataDic_Talent;
  std::map<int, SigninData> DataDic_SigninReward;
  std::vector<DialData> dialDatas;
  std::map<int, ErnieData> DataDic_ErnieReward;
  std::map<int, StageRewardData> DataDic_StageReward;
  std::vector<LuckyCardData> luckCardData;
  std::vector<NoviceGuideData> GuideData;
  std::vector<EventData> EventDatas;

  /// The ids of the guns that a Shot stage lends, both included.
  static constexpr int _shotStartId = 4;
  static constexpr int _shotEndId = 6;
  /// The item that stands in for an unknown one.
  static constexpr int kFallbackWeaponId = 1;

 private:
  void KeepWeapons(const std::vector<WeaponData>& rows);
  void KeepTexts(std::vector<LanguageData> rows);

  std::map<std::string, std::vector<const LanguageData*>, std::less<>> textGroups_;
};

}  // namespace game
