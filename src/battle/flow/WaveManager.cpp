// The start and end of a battle, and the timelines in between.
#include "battle/flow/WaveManager.h"

#include <algorithm>
#include <array>

#include "battle/enemies/Enemy_Base.h"
#include "battle/player/Player.h"
#include "core/manager/Manager_Medium.h"
#include "engine/render/Lights.h"
#include "services/LogServerManager.h"

namespace game {

REGISTER_COMPONENT(WaveManager);

namespace {

constexpr float kFirstWaveSeconds = 2;
/// The very first battle leaves time to read its opening lines.
constexpr float kFirstWaveAfterOpeningSeconds = 6;
/// An elite comes once one part in so many of the waves has.
constexpr int kElitePart = 5;
/// Something may be dropped with the fifth wave and every sixth from there, except so close to the end.
constexpr int kFirstDropWave = 4;
constexpr int kWavesBetweenDrops = 6;
constexpr int kWavesAfterLastDrop = 4;

/// The first-aid kits of the first stages. Later ones have one each.
constexpr std::array tempBuffConfig{0, 1, 0, 1, 1, 2, 1, 2, 2, 1};
/// The kits set out early, since they have the whole road to come down.
constexpr float kHealLeadSeconds = 7;

constexpr float kBreatherSeconds = 1;
constexpr int kWavesInContinuation = 2;
constexpr float kClearingSeconds = 0.3f;

/// How many of a stage's kinds are unlocked.
int ZombieTpCount(int level) {
  // Rows have to stand in rising order of Stage, since the search ends at the first one above the
  // level. Below the first row's stage, one kind is still open.
  int count = 1;
  for (const ZombieOpenLvData& row : Tables().ZombieOpenLvDatas) {
    if (level < row.Stage) break;
    count = row.TypeCount;
  }
  return count;
}

bool HasDrop(int wave, int waveCount) {
  // Waves count from zero, so 4, 10 and 16 fit the pattern. Out of 12 waves only 4 gets a drop,
  // because 12 - 10 leaves fewer than four.
  return wave % kWavesBetweenDrops == kFirstDropWave && waveCount - wave >= kWavesAfterLastDrop;
}

}  // namespace

void WaveManager::Created() {
  MonoSingleton::Created();
  _levelInfoNew = LevelInfoNew::Load();
  _specialZBinfo = SpecialZBinfo::Load();
}

int WaveManager::BattleStart() {
  LogServerManager::Instance->LogStringEvent("进入关卡");
  LogServerManager::Instance->LevelStartTime = Time::Local();

  Player& player = *Player::Instance();
  player.SlowTrapCount = 0;
  player.IsInvincible = false;

  // ToMad moves fogStart away from its setting, so each battle begins by putting it back.
  Atmosphere& atmosphere = *Atmosphere::Main();
  atmosphere.fogStart = Config().FogStartDis;
  atmosphere.fogEnd = Config().FogFartDis;

  IsGetGun = false;
  Diffculty = Medium().GetDiffculty();
  return InitWaveInfo();
}

void WaveManager::BattleStop() {
  std::exchange(_waveLoader, {}).Kill();
  std::exchange(_buffLoader, {}).Kill();

  // Emptied before the walk, because EnemyDie erases from LiveEnemys and would otherwise shift the
  // entries under the iterator.
  const std::vector<Ref<Enemy_Base>> enemies = std::exchange(LiveEnemys, {});
  for (auto enemy = enemies.rbegin(); enemy != enemies.rend(); ++enemy) {
    if ((*enemy)->NowHp > 0) EnemyDie(**enemy, /*isOver=*/true, kClearingSeconds);
  }
}

int WaveManager::InitWaveInfo() {
  const int level = Medium().currentSelectLevel;
  GoldReward = level / Config().LvCountInSection + 1;
  WaveCount = Config().WaveCount + level / Config().WaveAddInternal;
  if (_bloodMoonEff) _bloodMoonEff->SetActive(false);
  _currentWave = 0;
  SetWaveData(level);

  // The purse is shared over the expected kills: the waves times the mean of the two counts, with
  // ZombieRise left out. At level 10, with 10 waves of 3 to 5 enemies, that is 200 / 40 = 5 a
  // kill; a fraction is dropped.
  const float purse = static_cast<float>(level) * 10 + 100;
  const float expectedKills =
      static_cast<float>(WaveCount) * 0.5f * static_cast<float>(_waveInfo.ZombieCount_Min + _waveInfo.ZombieCount_Max);
  DieMoney = TruncToInt(purse / expectedKills);

  const float levelTime = ScheduleWaves(level);
  ScheduleHeals(level, levelTime);
  return TruncToInt(levelTime);
}

void WaveManager::SetWaveData(int level) {
  _waveInfo = _levelInfoNew.LevelType.at(Medium().SelectLevelData->LvType - 1);

  _openKinds = _waveInfo.BornZombie;
  // Kinds open in the order of BornZombie. Taking the smaller size keeps resize from adding blank
  // kinds.
  _openKinds.resize(std::min<size_t>(ZombieTpCount(level), _openKinds.size()));
  _typeRateTotal = 0;
  for (const ZBName_Rate& kind : _openKinds) _typeRateTotal += kind.Rate;

  _specialZBinLevel = _specialZBinfo.SpecialZBs;
  std::erase_if(_specialZBinLevel, [level](const SpecialZB& special) { return special.OpenLevel > level; });
}

float WaveManager::ScheduleWaves(int level) {
  const bool hasElite = _waveInfo.LevelDescribe == "Elite" && !Medium().IsEliteKilled(0);
  const bool hasDrops = _waveInfo.LevelDescribe != "Drive";
  // Rounded up: 12 waves give 16 / 5 = 3, so the elite comes just ahead of wave 3, counted from
  // zero. A single wave gives 1, which the loop never reaches.
  const int eliteWave = (WaveCount + kElitePart - 1) / kElitePart;

  _waveLoader = Sequence(this);
  _buffLoader = Sequence(this);
  float time = 0;
  const auto pause = [&](float seconds) {
    _waveLoader.AppendInterval(seconds);
    time += seconds;
  };

  pause(Record().EnterGame ? kFirstWaveSeconds : kFirstWaveAfterOpeningSeconds);
  for (int wave = 0; wave < WaveCount; ++wave) {
    if (hasElite && wave == eliteWave) {
      pause(_waveInfo.MidInternal);
      ScheduleElite(level);
    }
    if (wave > 0) {
      pause(Chance().Range(static_cast<float>(_waveInfo.WaveInternal_Min),
                           static_cast<float>(_waveInfo.WaveInternal_Max)));
    }
    // Inserted at the time added up so far, so that the drop falls together with its wave although
    // it runs on a separate timeline.
    if (hasDrops && HasDrop(wave, WaveCount)) _buffLoader.InsertCall(time, [this] { CreateBuffOrExplode(); });
    _waveLoader.AppendCall([this] { CreateEnemy(); });
  }
  _waveLoader.OnComplete(this, &WaveManager::OnWavesDone);
  return time;
}

void WaveManager::ScheduleElite(int level) {
  // The names take turns: at level 20, with EliteInternal 5 and three names, turn 4 picks index 1.
  // The count raised here holds back the door in OnWavesDone.
  _waveLoader.AppendCall([this, turn = level / Config().EliteInternal] {
    const std::vector<std::string>& names = Config().EliteNames;
    IntanceEnemy(names[turn % names.size()]);
    EventCenter::Broadcast(eEventTypeEnum::ShowBloodMoon, false);
    ++LiveEliteCount;
  });
  _waveLoader.AppendCall([this] { ToMad(); });
}

void WaveManager::ScheduleHeals(int level, float levelTime) {
  // Levels count from one: level 6 reads index 5 and gets two kits, while levels 1 and 3 get none
  // and skip the loop.
  const int count = level <= std::ssize(tempBuffConfig) ? tempBuffConfig.at(level - 1) : 1;
  const float heals = static_cast<float>(count);
  const Sequence timeline(this);
  for (int heal = 1; heal <= count; ++heal) {
    // Each interval runs from the kit before. Over 90 seconds a single kit comes at 45 - 7 = 38;
    // two come after waits of 26.5 and 56.5, at 26.5 and 83.
    timeline.AppendInterval(levelTime * static_cast<float>(heal) / (heals + 1) - kHealLeadSeconds / heals);
    timeline.AppendCall([this] { CreateTempBuff(); });
  }
}

// Ends the first schedule and each continuation alike, so waves keep coming in rounds until no
// elite is counted.
void WaveManager::OnWavesDone() {
  if (LiveEliteCount > 0) {
    ContinueWave();
  } else {
    EventCenter::Broadcast(eEventTypeEnum::CreateDoor, _farZ);
  }
}

void WaveManager::ContinueWave() {
  // Held in _waveLoader so that BattleStop can kill this round as well.
  _waveLoader = Sequence(this).AppendInterval(kBreatherSeconds);
  for (int wave = 0; wave < kWavesInContinuation; ++wave) {
    _waveLoader.AppendInterval(static_cast<float>(_waveInfo.WaveInternal_Max)).AppendCall([this] {
      // The last wave over again, so that a long fight does not grow without end.
      --_currentWave;
      CreateEnemy();
    });
  }
  _waveLoader.OnComplete(this, &WaveManager::OnWavesDone);
}

}  // namespace game
