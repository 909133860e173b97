/*
 * Defines how each table row is filled, by field name from an asset or by column position from a
 * sheet line, and how the two top-level assets are composed. Most rows need only SHEET_COLUMNS,
 * which generates both methods from one list; LevelConfig writes them out because one of its
 * fields has another name in the asset. ResourcesData and Configuration have only Describe, so
 * they are read from assets alone.
 */
#include "core/data/Rows.h"

#include "core/data/Configuration.h"
#include "core/data/SheetColumns.h"

namespace game {

// The order here is that of the sheet's columns, not of the struct: ID comes before Name although
// the struct declares Name first. Moving an entry changes which cell fills which field.
SHEET_COLUMNS(WeaponData, ID, Name, ItemType, Quality, Type, Angle, Interval, Damage, BulletSpeed, Distance, Num,
              TailDistance, IconName, KDPS, Defence, Hp, PropName, AniName, IntensifyPrice, IntensifyProp, LvUpAdd,
              OpenLevel, LowProbability, HighProbability, FightingCapacity)
SHEET_COLUMNS(ZombieData, ID, Name, PrefabName, Damage, Hp, Distance, Range, WalkSpeed, RunSpeed, Scale, DieEffScale,
              DieMoney)
SHEET_COLUMNS(TaskData, ID, TaskDes, TaskType, KillZombieType, TaskNeedNum, RewardMoneyNum)
SHEET_COLUMNS(LanguageData, ID, Panel, Chinese, English)
SHEET_COLUMNS(ExpData, BaseWin, WinCoe, BaseLose, LoseCoe, BaseHigh, BaseLow)
SHEET_COLUMNS(OrderData, Order1, Order2, Order3, Order4, Order5)
SHEET_COLUMNS(SkillStrongData, Name, ID, Base, Coe)
SHEET_COLUMNS(SkillEffectData, Name, ID, Base, Coe)
SHEET_COLUMNS(LevelMoneyData, Base, Coe)
SHEET_COLUMNS(BuffData, Name, Type, Coe, Time)
SHEET_COLUMNS(PlayerBaseData, Name, Type, value)
SHEET_COLUMNS(DiffData, ID, InitValue, Add, Reduce, UpLimit, DownLimit)
SHEET_COLUMNS(BoxScoreData, Stage, min, max)
SHEET_COLUMNS(SceneLightFogData, SceneID, FogRed, FogGreen, FogBlue, LightEulerX, LightEulerY, LightEulerZ, LightR,
              LightG, LightB)
SHEET_COLUMNS(ZombieOpenLvData, Stage, TypeCount)
SHEET_COLUMNS(StageDiffcultyData, Stage, EnemyHP, SkillRate, PlayerHp, BossCount)
SHEET_COLUMNS(TalentData, Name, ID, Coe)
SHEET_COLUMNS(SigninData, ID, Type, Num)
SHEET_COLUMNS(DialData, ID, Type, MinNum, MaxNum, Coe)
SHEET_COLUMNS(ErnieData, Index, Type, Num)
SHEET_COLUMNS(StageRewardData, ID, Type, Num, Coe)
SHEET_COLUMNS(LuckyCardData, Times, Rate_Gold_min, Rate_Gold_max, Rate_Money_min, Rate_Money_max)
SHEET_COLUMNS(NoviceGuideData, ID, IsNext, Des, Tag, EventTag, EventType, Panel, NextDelay)
SHEET_COLUMNS(EventData, ID, Code, Name, Platform)

void LevelConfig::Describe(engine::Fields& fields) {
  BIND(fields, ID, Title, LvType, UiIndex);
  // The asset calls this field "Describe", which is already the name of the method, so the member
  // has another name and is added by hand.
  fields.Add("Describe", Description);
}

void LevelConfig::InitData(const SheetColumns& columns) {
  // Five cells are needed, in this order: the third fills Description and the fourth, such as "2",
  // fills LvType. Any other number of cells throws.
  ReadColumns(columns, ID, Title, Description, LvType, UiIndex);
}

const std::string& LanguageData::In(LanguageEnum language) const {
  static const std::string kNoText;
  if (language == LanguageEnum::English) return English;
  // Anything but English or Chinese gets the static empty text, which stays valid for the caller
  // to refer to.
  return language == LanguageEnum::Chinese ? Chinese : kNoText;
}

void ResourcesData::Describe(engine::Fields& fields) {
  // The members' names, with their mixed capitals and spellings, serve as the names in the asset,
  // so renaming one here means renaming it there too.
  BIND(fields, weaponDatas, zombieDatas, taskDatas, languageDatas, expData, orderData, skillStrongDatas,
       skillEffectDatas, levelMoneyData, buffDatas, playerBaseDatas, LevelConfigDatas, DiffcultDatas, BoxScoreDatas,
       sceneFogDatas, zombieOpenLvDatas, stageDiffDatas, talentDatas, signinDatas, dialDatas, ernieDatas,
       stageRewardDatas, luckyCardDatas, guideDatas, eventDatas);
}

void Configuration::Describe(engine::Fields& fields) {
  BIND(fields, SceneInternal, SceneCount, ZBPosX_Min, ZBPosX_Max, FogStartDis, FogFartDis, BloodFogStartDis,
       BloodHpRate, Interstitial, CommentLv, BloodMoon, BoxLvStep1, BoxLvStep2, BoxLvStep3, NewVillageLv, DropRage_high,
       DropRage_low, GetLostAdRate, EliteNames, EliteInternal, ExpPerLevel, MouseCount, CarCount, EnemyHpAddtive,
       EnemyAtkAdd, PerDefence, TrapDamage, WaveCount, WaveAddInternal, LvCountInSection, SkillDamage, SkillTalent,
       FightCapacityAdd, BaseHP, TalentBasePrice, TalentPriceAdd, BaseHealValue, TestDiff);
}

}  // namespace game
