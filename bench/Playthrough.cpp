#include "Playthrough.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "battle/enemies/Enemy_Base.h"
#include "battle/flow/WaveManager.h"
#include "battle/player/Player.h"
#include "core/manager/Manager_Medium.h"
#include "driver/Commands.h"
#include "driver/State.h"

namespace bench {
namespace {

using namespace game;

constexpr double kEntranceSeconds = 1.2;

/// The stretch of the road on which the crowd is counted, and onto which newcomers are put.
constexpr float kNearZ = -44;
constexpr float kFarZ = -4;
constexpr float kNearestNewcomerZ = -34;

/// A crowd that fell as fast as it is replaced would die at several times the pace of any stage, and bury the road in
/// coins and blood. So newcomers shrug off the fire, and four a second fall, which is what the densest waves bring.
constexpr int kToughHp = 1'000'000;
constexpr int kFramesBetweenDeaths = 15;

/// The finger's path, in canvas units and radians a frame.
const Vec2 kGrip{360, 900};
constexpr float kSweepWidth = 200;
constexpr float kSweepPace = 0.03f;

driver::Options OptionsFor(const std::filesystem::path& dataFolder, const std::string& save) {
  driver::Options options{.launch = {.dataFolder = dataFolder, .locale = "en_GB"}, .seed = 1};
  if (!save.empty()) options.savePatches = {R"({"EnterGame": true, "isGuideOver": true})", save};
  return options;
}

const std::string& DrawKind(const std::vector<ZBName_Rate>& kinds, Random& dice) {
  constexpr int kRateScale = 100;
  for (;;) {
    if (const ZBName_Rate& kind = dice.Pick(kinds); dice.Range(0, kRateScale) < kind.Rate) return kind.Name;
  }
}

}  // namespace

std::string Veteran(int stage, int gun) {
  const auto item = [](eItemType type, int id) {
    return fmt::format(R"({{"Tp": {}, "Id": {}, "Level": 8}})", static_cast<int>(type), id);
  };
  return fmt::format(R"({{"stage": {}, "money": 50000, "gold": 5000, "HaveDog": true, "RaiseOn": false,
                          "talentLvList": [9000, 3, 3, 3, 3, 3, 3, 3, 3], "EquipItems": [{}, {}, {}, {}, {}, {}]}})",
                     stage, item(eItemType::Weapon, gun), item(eItemType::Helmet, 12), item(eItemType::UAV, 15),
                     item(eItemType::Weapon, 1), item(eItemType::Armor, 14), item(eItemType::UAV, 16));
}

Playthrough::Playthrough(const std::string& save) : driver(OptionsFor(dataFolder.Path(), save)) {}

bool Playthrough::Shows(const std::string& panel) {
  return driver::TopPanel() == panel && !Scenes::Current().IsChanging();
}

void Playthrough::Await(const std::string& panel) {
  if (!driver.WaitUntil([&] { return Shows(panel); }, kPatience)) throw std::runtime_error(panel + " does not come");
}

void Playthrough::Do(const std::string& command) {
  const auto answer = driver::Execute(driver, command);
  if (answer["ok"] != true) throw std::runtime_error(command + ": " + answer["error"].get<std::string>());
}

void Playthrough::LoadBattle(int stage) {
  Medium().SelectLevelData = &Tables().GetLevelConfig(stage);
  Medium().LoadBattleScene(true, stage);
}

void Playthrough::EnterBattle(int stage) {
  Await("UIMainPanel");
  LoadBattle(stage);
  Await("UIBattlePanel");
  driver.Wait(kEntranceSeconds);
}

void Playthrough::Fight(int crowd) {
  if (sweep_ == 0) driver.GetGame().Press(kGrip);
  driver.GetGame().Move(kGrip + Vec2(kSweepWidth * std::sin(kSweepPace * static_cast<float>(sweep_++)), 0));

  WaveManager& waves = *WaveManager::Instance();
  auto present = std::ranges::count_if(waves.LiveEnemys, [](const Ref<Enemy_Base>& enemy) {
    const float z = enemy->node->Position().z;
    return z > kNearZ && z <= kFarZ;
  });
  while (present < crowd) {
    std::size_t next = waves.LiveEnemys.size();
    waves.IntanceEnemy(DrawKind(waves.LevelRow().BornZombie, driver.Dice()));
    for (; next < waves.LiveEnemys.size(); ++next, ++present) {
      Enemy_Base& enemy = *waves.LiveEnemys[next];
      enemy.NowHp = enemy.MaxHp = kToughHp;
      const Vec3 born = enemy.node->Position();
      enemy.node->SetPosition({born.x, born.y, driver.Dice().Range(kNearestNewcomerZ, kFarZ)});
    }
  }
  if (crowd > 0 && sweep_ % kFramesBetweenDeaths == 0) {
    Enemy_Base& victim = **std::ranges::min_element(waves.LiveEnemys, {}, [](const auto& it) { return it->NowHp; });
    victim.NowHp = 1;
    victim.LoseHp(1, /*isCrit=*/false, /*isSlowDown=*/false);
  }
}

}  // namespace bench
