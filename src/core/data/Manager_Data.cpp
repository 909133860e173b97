/*
 * Reads the tables and the configuration, checks them, and keeps them in the shapes that the
 * lookups need: maps by key, lists in table order, and groups of weapons, fog looks and texts.
 * Load has to run before any lookup, since several of them use `at` and throw on an empty table.
 * Some members point into others: List_Weapon into DataDic_Weapon, and textGroups_ into
 * List_Language, so each such pair must be rebuilt together. The random draws share the weight
 * totals that KeepWeapons adds up.
 */
#include "core/data/Manager_Data.h"

#include <algorithm>

#include "core/data/DataChecks.h"
#include "core/save/Manager_Save.h"
#include "engine/scene/Time.h"

namespace game {
namespace {

constexpr const char* kTablesPath = "Data";
constexpr const char* kConfigurationPath = "ScriptsObj/Configuration";

template <class Row, class Key>
std::map<Key, Row> Keyed(const std::vector<Row>& rows, Key Row::*key) {
  // The rows are copied, so the map outlives the table it came from. `emplace` does not overwrite,
  // so the first of two rows with the same key stays.
  std::map<Key, Row> map;
  for (const Row& row : rows) map.emplace(row.*key, row);
  return map;
}

template <class Key, class Row>
const Row* Find(const std::map<Key, Row>& map, Key key) {
  // The pointer leads into the map itself and holds until that entry is erased or the map is
  // replaced.
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

template <class Row, class Test>
const Row* First(const std::vector<Row>& rows, Test test) {
  const auto found = std::ranges::find_if(rows, test);
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace

REGISTER_COMPONENT(Manager_Data);

void Manager_Data::Load() {
  auto tables = ReadChecked<ResourcesData>(kTablesPath);
  Config = ReadChecked<Configuration>(kConfigurationPath);
  // This comes before any table is kept, so a failure here or in the level assets leaves the old
  // tables in place; only Config has been replaced by then.
  CheckScenes(tables, Config, engine::Data::Open(kTablesPath));
  // The battle reads these for itself, but a broken one should stop the launch, not the first battle.
  LevelInfoNew::Load();
  SpecialZBinfo::Load();
  ZombieSkin::Load();

  KeepWeapons(tables.weaponDatas);
  KeepTexts(std::move(tables.languageDatas));
  DataDic_Zombie = Keyed(tables.zombieDatas, &ZombieData::ID);
  DataDic_Task = Keyed(tables.taskDatas, &TaskData::ID);
  DataDic_SkillStrong = Keyed(tables.skillStrongDatas, &SkillStrongData::ID);
  DataDic_SkillEffect = Keyed(tables.skillEffectDatas, &SkillEffectData::ID);
  DataDic_Buff = Keyed(tables.buffDatas, &BuffData::Type);
  DataDic_PlayerBase = Keyed(tables.playerBaseDatas, &PlayerBaseData::Type);
  DataDic_Talent = Keyed(tables.talentDatas, &TalentData::ID);
  DataDic_SigninReward = Keyed(tables.signinDatas, &SigninData::ID);
  DataDic_ErnieReward = Keyed(tables.ernieDatas, &ErnieData::Index);
  DataDic_StageReward = Keyed(tables.stageRewardDatas, &StageRewardData::ID);
  // A scene may have several looks, so they are grouped rather than keyed. Without the clear, a
  // second Load would append to the old groups.
  DataDic_SceneFog.clear();
  for (const SceneLightFogData& look : tables.sceneFogDatas) DataDic_SceneFog[look.SceneID].push_back(look);

  ExpData = tables.expData;
  OrderData = tables.orderData;
  LevelMoneyData = tables.levelMoneyData;
  // `tables` ends with this method, so the large lists are moved out of it instead of copied.
  LevelConfigDatas = std::move(tables.LevelConfigDatas);
  DiffcultyDatas = std::move(tables.DiffcultDatas);
  BoxScoreDatas = std::move(tables.BoxScoreDatas);
  ZombieOpenLvDatas = std::move(tables.zombieOpenLvDatas);
  stageDiffDatas = std::move(tables.stageDiffDatas);
  dialDatas = std::move(tables.dialDatas);
  luckCardData = std::move(tables.luckyCardDatas);
  GuideData = std::move(tables.guideDatas);
  EventDatas = std::move(tables.eventDatas);
}

void Manager_Data::KeepWeapons(const std::vector<WeaponData>& rows) {
  DataDic_Weapon = Keyed(rows, &WeaponData::ID);
  DataDic_Weapons.clear();
  List_Weapon.clear();
  // The totals must match the rows in List_Weapon, so they start again from zero along with it.
  _totalLowProbability = _totalHighProbability = 0;
  for (const WeaponData& row : rows) {
    // Points at the map's copy, not at `row`, which belongs to the caller's table and is gone
    // after Load. A map's entries stay where they are when others are added.
    List_Weapon.push_back(&DataDic_Weapon.at(row.ID));
    DataDic_Weapons[row.Type].push_back(row.ID);
    _totalLowProbability += row.LowProbability;
    _totalHighProbability += row.HighProbability;
  }
}

void Manager_Data::KeepTexts(std::vector<LanguageData> rows) {
  // The texts move to their final place before any pointer to them is taken. Adding to or
  // reordering List_Language later would break the groups.
  List_Language = std::move(rows);
  textGroups_.clear();
  for (const LanguageData& text : List_Language) textGroups_[text.Panel].push_back(&text);
}

const WeaponData& Manager_Data::TryGetWeaponData(int id) const {
  const WeaponData* row = Find(DataDic_Weapon, id);
  // `at` throws if the fallback row itself is missing, so the table must contain it.
  return row ? *row : DataDic_Weapon.at(kFallbackWeaponId);
}

const std::vector<int>& Manager_Data::TryGetWeaponData(WeaponEnum type) const {
  const std::vector<int>* ids = Find(DataDic_Weapons, type);
  return ids ? *ids : DataDic_Weapons.at(weapon::kPistol);
}

const WeaponData& Manager_Data::GetRandomWeapon(bool isHigh) const {
  // A weighted draw: the roll lies below the total, and each row takes its weight off until the
  // roll turns negative. With weights 5, 3 and 2, a roll of 6 becomes 1 and then -2, which picks
  // the second row. A row of weight 0 is never picked.
  int roll = engine::Chance().Range(0, isHigh ? _totalHighProbability : _totalLowProbability);
  for (const WeaponData* row : List_Weapon) {
    roll -= isHigh ? row->HighProbability : row->LowProbability;
    if (roll < 0) return *row;
  }
  // Reached when no row has any weight, as the roll then never turns negative.
  return TryGetWeaponData(kFallbackWeaponId);
}

const WeaponData& Manager_Data::GetShotWeaponData() const {
  // Range leaves out its upper end, so the 1 is added to let the last gun be drawn: ids 4, 5 and
  // 6.
  return TryGetWeaponData(engine::Chance().Range(_shotStartId, _shotEndId + 1));
}

const ZombieData* Manager_Data::TryGetZombieData(int id) const { return Find(DataDic_Zombie, id); }
const TaskData* Manager_Data::TryGetTaskData(int id) const { return Find(DataDic_Task, id); }
const SkillStrongData* Manager_Data::TryGetSkillstrongData(int id) const { return Find(DataDic_SkillStrong, id); }
const SkillEffectData* Manager_Data::TryGetSkilleffectData(int id) const { return Find(DataDic_SkillEffect, id); }
const BuffData* Manager_Data::TryGetBuffData(BuffType type) const { return Find(DataDic_Buff, type); }
const TalentData* Manager_Data::TryGetTalentData(int type) const { return Find(DataDic_Talent, type); }
const SigninData* Manager_Data::TryGetSigninData(int day) const { return Find(DataDic_SigninReward, day); }
const ErnieData* Manager_Data::TryGetErnieData(int Index) const { return Find(DataDic_ErnieReward, Index); }
const StageRewardData* Manager_Data::TryGetStageRewardData(int Index) const { return Find(DataDic_StageReward, Index); }

const TalentData* Manager_Data::TryGetTalentData(TalentType type) const {
  // The talent table is keyed by the enum's number, so both overloads find the same row.
  return TryGetTalentData(static_cast<int>(type));
}

const PlayerBaseData* Manager_Data::TryGetPlayerbaseData(PlayerBaseType type) const {
  return Find(DataDic_PlayerBase, type);
}

const std::vector<SceneLightFogData>* Manager_Data::TryGetSceneFogData(int SceneIndex) const {
  return Find(DataDic_SceneFog, SceneIndex);
}

const NoviceGuideData* Manager_Data::GetNoviceGuideData(int guideID) const {
  return First(GuideData, [&](const NoviceGuideData& step) { return step.ID == guideID; });
}

const EventData* Manager_Data::GetEventData(std::string_view name) const {
  // Both the platform and the name must match; of several such rows the first in the table wins.
  return First(EventDatas, [&](const EventData& event) { return event.Platform == "Android" && event.Name == name; });
}

const LevelConfig& Manager_Data::GetLevelConfig(int stage) const {
  // Stages 1 to 50 use rows 0 to 49, and stage 51 starts again at row 0. A stage below 1 counts as
  // 1, which keeps the index from going negative.
  return LevelConfigDatas.at((std::max(stage, 1) - 1) % kLevelRowCount);
}

const StageDiffcultyData& Manager_Data::GetStageDiff(int stage) const {
  // Finds the first band that begins after the stage, then steps back one. With bands at 1, 10 and
  // 20, stage 15 finds 20 and answers 10. This needs the rows in ascending order of Stage.
  const auto next = std::ranges::upper_bound(stageDiffDatas, stage, {}, &StageDiffcultyData::Stage);
  return next == stageDiffDatas.begin() ? stageDiffDatas.at(0) : *std::prev(next);
}

const LuckyCardData& Manager_Data::GetLuckData(int index) const {
  // The index is compared as an unsigned number, so a negative one turns huge and also gets the
  // last row. An empty table makes `at` throw.
  return luckCardData.at(std::min<std::size_t>(index, luckCardData.size() - 1));
}

const std::vector<const LanguageData*>& Manager_Data::TextGroup(std::string_view panel) const {
  // Static, because the method returns a reference that must stay valid after the call.
  static const std::vector<const LanguageData*> kNoTexts;
  const auto group = textGroups_.find(panel);
  return group == textGroups_.end() ? kNoTexts : group->second;
}

const std::string& Manager_Data::GetString(int index) const {
  // The weapon test scene has the tables without a save.
  const auto save = node->Get<Manager_Save>();
  // Without a save the language is Null, for which `In` answers an empty text. A position outside
  // the group makes `at` throw.
  return TextGroup("EquipPanel").at(index)->In(save ? save->playerInformation.GameLanguage : LanguageEnum::Null);
}

}  // namespace game
