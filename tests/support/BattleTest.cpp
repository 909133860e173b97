/*
 * Takes a freshly launched game from the main menu into a battle, then offers shortcuts to the
 * live fighter and waves. EnterBattle or EnterEmptyRoad has to come before Spawn and Toughen,
 * which act on what the battle scene has set up.
 */
#include "support/BattleTest.h"

#include "core/manager/Manager_Medium.h"
#include "driver/Driver.h"

namespace support {

using namespace game;

void BattleTest::EnterBattle(int stage, const std::string& save, std::uint64_t seed) {
  Json record{{"stage", stage}, {"RaiseOn", false}};
  // Top-level keys of save replace the defaults, so {"stage": 5} wins over the stage argument in
  // the record, though not in the level loaded below.
  record.update(Json::parse(save));
  LaunchToMenu({.save = record.dump(), .seed = seed});
  Medium().SelectLevelData = &Tables().GetLevelConfig(stage);
  Medium().LoadBattleScene(true, stage);
  Do({"until UIBattlePanel 2", "wait 1.2"});
}

void BattleTest::EnterEmptyRoad(int stage, const std::string& save) {
  EnterBattle(stage, save);
  Waves().BattleStop();
}

void BattleTest::Toughen() { Fighter().HP = Fighter().maxHp = 1'000'000; }

Ref<Enemy_Base> BattleTest::Spawn(const std::string& name) {
  Waves().IntanceEnemy(name);
  return Waves().LiveEnemys.back();
}

Ref<Enemy_Base> BattleTest::Spawn(const std::string& name, Vec3 offset) {
  Ref<Enemy_Base> enemy = Spawn(name);
  enemy->node->SetPosition(Fighter().node->Position() + offset);
  return enemy;
}

bool BattleTest::WaitUntil(const std::function<bool()>& reached, double seconds) {
  return GetDriver().WaitUntil(reached, seconds);
}

}  // namespace support
