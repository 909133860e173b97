// The manager's calls upward, into the running battle.
#include <algorithm>

#include "battle/flow/WaveManager.h"
#include "battle/player/Player.h"
#include "core/manager/Formulas.h"
#include "core/manager/Manager_Medium.h"
#include "engine/base/Format.h"

namespace game {

// Multiplies the wave count by the level row's ZombieCount_Max, so 5 waves of 20 give 100, and
// GetCurrentLevelExp later builds on the result. A box score that is already full raises
// RandomRate here, without waiting for a kill.
void Manager_Medium::GetMaxZombieNum() {
  const WaveManager& waves = *WaveManager::Instance();
  maxZombieNum = formulas::SaturatingMultiply(waves.WaveCount, waves.LevelRow().ZombieCount_Max);
  if (Record().boxscore >= kFullBoxScore) RandomRate = 1;
}

// Score and rate go together: with the score left full, the next kill or GetMaxZombieNum would set
// RandomRate back to 1.
void Manager_Medium::ResetBoxRate() {
  RandomRate = 0;
  Record().boxscore = 0;
  WaveManager::Instance()->IsGetGun = false;
}

// The floor of 1 is applied before truncation, so no kill pays nothing. DieMoney 10, MoneyTalent
// 1.5 and a buff of 0.5 make 22.5, which pays 22.
int Manager_Medium::GetZombieMoney(eZombieType /*type*/) const {
  return TruncToInt(
      std::max(MoneyTalent * static_cast<float>(WaveManager::Instance()->DieMoney) * (buff_moneyCoe + 1), 1.0f));
}

int Manager_Medium::GetCurrentLevelEndGold(bool isWin) { return isWin ? WaveManager::Instance()->GoldReward : 0; }

void Manager_Medium::AddBuff(BuffType type) {
  if (type == BuffType::DownSpeed) {
    buff_downspeedCoe = Buff(type).Coe;
  } else if (type == BuffType::Heal) {
    if (!data->TryGetTalentData(TalentType::Equip)) return;
    const int healing = FloorToInt(Buff(type).Coe * TalentFactor(TalentType::Equip));
    Player& player = *Player::Instance();
    player.AddHp(healing);
    EventCenter::Broadcast(eEventTypeEnum::ShowAddHp, player.node->Position() + 2.0f * kUp, Format("+ {0}", healing));
  } else {
    float* sum = BuffSum(type);
    // Raised before UpdateHP is called, so that a new buff_hpmaxCoe is already in place by then.
    if (sum) *sum += Buff(type).Coe;
    if (type == BuffType::UpHPMax) Player::Instance()->UpdateHP();
    stageAllBuff.push_back(type);
    EventCenter::Broadcast(eEventTypeEnum::ShowBuffIcon, type, sum ? Buff(type).Time : 0.0f);
  }
}

void Manager_Medium::LoadMainScene() {
  ResetStageBuff();
  Time::SetScale(1);
  // An empty name tells LoadAnotherBattleScene that there is nothing to unload, until
  // ShowBehindMenu sets it again.
  _battleSceneName.clear();
  WaveManager::Instance()->BattleStop();
  currentSceneIsBattle = false;
  StartRoutine("LoadMainSceneAsync", EnterMenu(/*fromBattle=*/true));
}

}  // namespace game
