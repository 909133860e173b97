#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/enemies/states/StateIds.h"
#include "core/data/LevelAssets.h"
#include "core/framework/MonoSingleton.h"
#include "engine/tween/Tween.h"

namespace game {

class Enemy_Base;
struct ZombieData;

/// The director of a battle; its node stands on the spawn line. It turns the stage's row into timelines of waves, drops
/// and first-aid kits, keeps the list of live enemies, and calls for the exit door once the waves have run out and no
/// elite lives. Each group of operations below has a .cpp file of its own.
class WaveManager final : public MonoSingleton<WaveManager> {
 public:
  /// How many times faster than on foot the road passes. The battle panel sets it before BattleStart.
  float SceenSpeed = 0;
  /// The adaptive factor on this battle's hit points.
  float Diffculty = 0;
  int WaveCount = 0;
  /// What a win and a kill are worth.
  int GoldReward = 0;
  int DieMoney = 0;
  int LiveEliteCount = 0;
  /// The blood moon is up.
  bool IsMad = false;
  /// A drop box is out, and until it has been counted only an elite shows another.
  bool IsGetGun = false;
  /// In the order they came. Barrels, shields and ice walls are not among them.
  std::vector<Ref<Enemy_Base>> LiveEnemys;

  // The schedule.

  /// Starts the timelines, and answers the whole seconds until the last wave.
  int BattleStart();
  /// Ends the waves and the drops, and clears the road of enemies.
  void BattleStop();
  /// The waves of this kind of stage; only after BattleStart.
  const LevelTypeInfo& LevelRow() const { return _waveInfo; }
  /// The blood moon rises and sets.
  void ToMad();
  void ToNormal();

  // Spawning.

  /// The next wave.
  void CreateEnemy();
  /// One enemy of a kind that waves or the list of elites name, or a pack of them if they come in packs.
  void IntanceEnemy(const std::string& name);
  void IntanceSmallSpider(Vec3 position);
  void IntanceTortoiseShell(Vec3 position);
  /// Perhaps a pick-up, perhaps a barrel, at one side of the road.
  void CreateBuffOrExplode();
  void CreateBuff(const std::string& name, float x, float z);
  /// A first-aid kit.
  void CreateTempBuff();

  // The live enemies, and what hurts many at once.

  /// Takes an enemy off the list at once and off the road after `delay`. With `isOver` it bursts as if killed.
  void EnemyDie(Enemy_Base& enemy, bool isOver, float delay);
  /// Visits each live enemy within that squared distance exactly once, whatever dies or is born of the visits.
  void ForEachInRange(Vec3 centre, float sqrRange, const std::function<void(Enemy_Base&)>& visit);
  /// A blast where `tr` stands. `range` is squared, and an elite takes a tenth of the damage.
  void Explode(AnyNode tr, float range, const std::string& effName, int damage, bool isPlaySound, float soundDelay);
  /// The laser vehicle's shot.
  void LaserShot(const Ref<Node>& startPos, float laserRange, int damage);

  void Created() override;

 private:
  struct Breed {
    const ZombieData* data = nullptr;
    Template source;
  };

  int InitWaveInfo();
  void SetWaveData(int level);
  /// Answers the time of the last wave.
  float ScheduleWaves(int level);
  void ScheduleElite(int level);
  void ScheduleHeals(int level, float levelTime);
  void OnWavesDone();
  void ContinueWave();

  /// The kind of a wave's next enemy; null if the stage has none.
  const ZBName_Rate* DrawKind() const;
  const SpecialZB* DrawSkill() const;
  static float DrawLane();
  /// The row and the template of a kind, looked up once.
  const Breed& GetZombieData(int id);
  void Spawn(int id, Vec3 position, Quat rotation, const SpecialZB* skill, eState state);

  LevelInfoNew _levelInfoNew;
  SpecialZBinfo _specialZBinfo;
  std::map<int, Breed> _breeds;

  LevelTypeInfo _waveInfo;
  /// The kinds and the special zombies that the stage has unlocked.
  std::vector<ZBName_Rate> _openKinds;
  int _typeRateTotal = 0;
  std::vector<SpecialZB> _specialZBinLevel;

  Sequence _waveLoader;
  Sequence _buffLoader;
  /// Waves spawned so far.
  int _currentWave = 0;
  /// The farthest spawn of the latest wave, behind which the door comes.
  float _farZ = 0;

  Color _defaultFog{kWhite};
  Ref<Node> _bloodMoonEff;
};

}  // namespace game
