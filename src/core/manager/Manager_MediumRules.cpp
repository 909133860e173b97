// Experience, the drop-box score, damage, difficulty and buffs.
#include <algorithm>

#include "core/manager/Formulas.h"
#include "core/manager/Manager_Medium.h"

namespace game {
namespace {

// Row ids in the Skilleffect table; both rows must exist, as they are used without a null check.
enum EffectId { kDamageEffect = 1, kCritEffect = 3 };

// Linear in the level: Base 0.5 and Coe 0.25 at level 2 give 1.
float Effect(EffectId id, int level) {
  const SkillEffectData& row = *Tables().TryGetSkilleffectData(id);
  return row.Base + row.Coe * static_cast<float>(level);
}

}  // namespace

// Reads maxZombieNum, so for a new battle GetMaxZombieNum has to run first. The last argument is
// how far the chosen level lies behind the record's stage.
void Manager_Medium::GetCurrentLevelExp() {
  currentSelectLevelExp = formulas::ExpPerKill(Config().ExpPerLevel, maxZombieNum, Record().stage - currentSelectLevel);
}

void Manager_Medium::ZombieDie(eZombieType /*type*/, Vec3 /*pos*/) {
  ++currentLevelKillNum;
  AddExp();
  RandomGetScore();
}

void Manager_Medium::AddExp(float value) {
  const float before = Record().lv;
  Record().lv += value;
  // Sends the measured change, not `value`, because a large float can swallow a small addition:
  // 16777216 plus 1 stays 16777216, and the change is 0.
  EventCenter::Broadcast(eEventTypeEnum::UpdateFixTopExp, Record().lv - before);
}

// Takes the first row whose Stage is above the record's, or the last row if there is none. With
// rows at 5 and 10, stage 5 uses the second row, and so does stage 12. The rows must therefore be
// in rising order of Stage.
float Manager_Medium::GetRandomScore() const {
  BoxScoreData band;
  for (const BoxScoreData& row : data->BoxScoreDatas) {
    band = row;
    if (row.Stage > Record().stage) break;
  }
  return Chance().Range(band.min, band.max + 1);
}

void Manager_Medium::RandomGetScore() {
  float& score = Record().boxscore;
  score = std::min(score + GetRandomScore(), kFullBoxScore);
  // Exact equality is sound for these floats, since std::min returns the very constant once the
  // cap is reached.
  if (score == kFullBoxScore) RandomRate = 1;
}

// Damage of one pellet, so propPrice and num must not be 0. With damage 10, a level factor of 2,
// costGold 50, propPrice 100, propAddtive 0.2, power 1 and one pellet, a UAV deals 0.5 + 20 =
// 20.5. Other weapons deal (2 + 0.1) * 10 = 21 before the attack talent. The damage buff scales
// both.
float Manager_Medium::GetDamage(int damage, int lv, int costGold, int propPrice, float propAddtive, int num,
                                bool isUav) const {
  const float power = Effect(kDamageEffect, Record().powerLv) + 1;
  const float reinforcements = static_cast<float>(costGold) / static_cast<float>(propPrice);
  const float level = formulas::LevelFactor(lv);
  const auto base = static_cast<float>(damage);
  const auto pellets = static_cast<float>(num);
  const float pellet =
      isUav ? (reinforcements + level * base) * power / pellets
            : (level + reinforcements * propAddtive) * base * power / pellets * TalentFactor(TalentType::Attack);
  return pellet * (buff_damageCoe + 1);
}

// The table and the buff hold fractions and the result is a percentage: 0.25 and 0.5 give 75, and
// more than 1 in total still gives 100.
float Manager_Medium::GetPlayerCurrentCrit() const {
  const float baseCrits = data->TryGetPlayerbaseData(PlayerBaseType::Crit)->value;
  return std::clamp((baseCrits + buff_critCoe) * 100, 0.0f, 100.0f);
}

float Manager_Medium::GetCritDamage() const {
  const PlayerBaseData* row = data->TryGetPlayerbaseData(PlayerBaseType::CritDamage);
  // Without a row the multiplier is fixed at 1.5, and the crit upgrade adds nothing.
  if (!row) return 1.5f;
  // Left to right: the base multiplier, then the upgrade's base, then its levels.
  const SkillEffectData& upgrade = *data->TryGetSkilleffectData(kCritEffect);
  return row->value + upgrade.Base + upgrade.Coe * static_cast<float>(Record().critsLv);
}

// A talent with no row gives 1, which leaves a product unchanged.
float Manager_Medium::TalentFactor(TalentType talent) const {
  const TalentData* row = data->TryGetTalentData(talent);
  return row ? formulas::TalentFactor(*row, Record().TalentLevel(talent)) : 1;
}

void Manager_Medium::AddLevelMoney(int money) { stageRewardMoney = formulas::SaturatingAdd(stageRewardMoney, money); }

// The division is between integers, so only whole multiples of `price` count: cost 250 at price
// 100 adds 2. `price` must not be 0.
int Manager_Medium::GetZhanDouLi(int kdps, int lv, int cost, int price) {
  const int reinforcements = cost / price;
  return TruncToInt(formulas::LevelFactor(lv) * static_cast<float>(kdps) + static_cast<float>(reinforcements));
}

float Manager_Medium::GetDiffculty() {
  const DiffData& row = data->DiffcultyDatas.at(0);
  float& difficulty = Record().Diffculty;
  // Zero stands for a difficulty not yet set, and the starting value is written into the record.
  // The limits below apply only to the returned value.
  if (difficulty == 0) difficulty = row.InitValue;
  return std::max(row.DownLimit, std::min(difficulty, row.UpLimit));
}

void Manager_Medium::ChangeDiffculty(bool isAdd) {
  const DiffData& row = data->DiffcultyDatas.at(0);
  float& difficulty = Record().Diffculty;
  // A fall stops at DownLimit in the record itself; a rise is held to UpLimit only when
  // GetDiffculty reads it.
  difficulty = isAdd ? difficulty + row.Add : std::max(difficulty - row.Reduce, row.DownLimit);
}

// Points at the manager's own running sum, or is null for a kind that does not add up, such as
// Heal or DownSpeed. A new additive buff needs a case here for AddBuff and RemoveBuff to count it.
float* Manager_Medium::BuffSum(BuffType type) {
  switch (type) {
    case BuffType::UpDamage: return &buff_damageCoe;
    case BuffType::UpMoney: return &buff_moneyCoe;
    case BuffType::UpCrits: return &buff_critCoe;
    case BuffType::UpHPMax: return &buff_hpmaxCoe;
    default: return nullptr;
  }
}

const BuffData& Manager_Medium::Buff(BuffType type) const { return data->DataDic_Buff.at(type); }

// Takes off one share, so a second buff of the same kind goes on. DownSpeed is assigned and not
// summed, so one removal ends it.
void Manager_Medium::RemoveBuff(BuffType type) {
  if (float* sum = BuffSum(type)) *sum -= Buff(type).Coe;
  if (type == BuffType::DownSpeed) buff_downspeedCoe = 1;
}

void Manager_Medium::ResetStageBuff() {
  // This one rests at 1, while the sums below rest at 0 because their users add the 1 themselves
  // or add the sum directly.
  buff_downspeedCoe = 1;
  player_hp = 0;
  buff_damageCoe = buff_moneyCoe = buff_critCoe = buff_hpmaxCoe = 0;
  stageAllBuff.clear();
}

// Stage 0 stands for the level now selected.
bool Manager_Medium::IsEliteKilled(int stage) const {
  return formulas::IsEliteRecorded(Record().EliteRecord, stage == 0 ? currentSelectLevel : stage,
                                   Config().EliteInternal);
}

void Manager_Medium::NextStage() { Record().stage = formulas::SaturatingAdd(Record().stage, 1); }

// The double 2.0 keeps the arithmetic out of int until the end. KDPS 10, lv 3 and order 2 give 70.
int Manager_Medium::GetPower(int KDPS, int lv, int order) { return TruncToInt(KDPS * (lv + 2.0 * order)); }

int Manager_Medium::GetPrice(int lv, int order) { return FloorToInt((order + 3.0) * (lv * 5.0 + 100) / 10); }

int Manager_Medium::GetPlayerBaseHp() const {
  return FloorToInt(data->TryGetPlayerbaseData(PlayerBaseType::Hp)->value);
}

// The first test keeps level 0 out, since 0 divides evenly too. With an interval of 10, levels 10
// and 20 qualify. The interval must not be 0.
bool Manager_Medium::IsBloodLevel() const {
  const int interval = Config().BloodMoon;
  return currentSelectLevel / interval > 0 && currentSelectLevel % interval == 0;
}

}  // namespace game
