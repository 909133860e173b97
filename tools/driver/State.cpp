/*
 * Takes a snapshot of the running game as JSON, for the driver to answer with. State puts together
 * the parts that the helpers above it read from the game's shared objects, and a part that does
 * not exist at the moment becomes null or an empty list. TopPanel reads the same stack as the list
 * of panels, so the two agree.
 */
#include "driver/State.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/enemies/Enemy_Base.h"
#include "battle/flow/UI_BattlePanel.h"
#include "battle/flow/WaveManager.h"
#include "battle/player/Player.h"
#include "core/framework/EventCenter.h"
#include "core/framework/Manager_UI.h"
#include "core/manager/Manager_Medium.h"
#include "core/save/SaveFormat.h"
#include "driver/Driver.h"
#include "engine/assets/Data.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"

namespace driver {
namespace {

using engine::Json;
using engine::Scenes;

// The names run from the bottom of the stack to the top, which is why TopPanel takes the last.
std::vector<std::string> Panels() {
  std::vector<std::string> names;
  if (const auto manager = game::Manager_UI::Existing()) {
    for (const auto& panel : manager->Stack()) names.push_back(panel->node->name);
  }
  return names;
}

// Before there is a Manager_Medium there is no record to read, and the answer is null.
Json Save() { return game::Manager_Medium::Instance ? game::SaveToJson(game::Record()) : Json(); }

/// 0.2 rather than the 0.20000000298 that the float comes to as a double.
double Tidy(float value) { return std::round(value * 1e4) / 1e4; }

// Three plain numbers in braces become a JSON array, whereas pairs that begin with a string, as in
// Battle, become an object.
Json PositionOf(const engine::Component& thing) {
  const engine::Vec3 position = thing.node->Position();
  return {Tidy(position.x), Tidy(position.y), Tidy(position.z)};
}

Json Battle() {
  const auto player = game::Player::Existing();
  // Both the player and the panel must be there; otherwise the member is null, not an empty
  // object.
  if (!player || !game::UI_BattlePanel::Instance) return nullptr;

  Json enemies = Json::array();
  for (const auto& enemy : game::WaveManager::Instance()->LiveEnemys) {
    enemies.push_back({{"kind", enemy->node->name}, {"hp", enemy->NowHp}, {"position", PositionOf(*enemy)}});
  }
  return {{"stage", game::Medium().currentSelectLevel},
          {"hp", player->HP},
          {"maxHp", player->maxHp},
          {"position", PositionOf(*player)},
          {"weapon", player->weapon_current ? player->weapon_current->ID : 0},
          {"enemies", std::move(enemies)}};
}

Json Counts() {
  return {{"objects", Scenes::Current().CountNodes()},
          {"tweens", engine::tween::Count()},
          {"routines", engine::World::Current().Get<engine::Scheduler>().Count()},
          {"listeners", game::EventCenter::CountListeners()},
          {"faults", engine::faults::Count()}};
}

}  // namespace

Json State(Driver& driver) {
  return {{"scenes", Scenes::Current().Names()},
          {"panels", Panels()},
          {"timeScale", Tidy(engine::Time::Scale())},
          {"ad", driver.GetGame().IsShowing()},
          {"save", Save()},
          {"battle", Battle()},
          {"counts", Counts()}};
}

std::string TopPanel() {
  const std::vector<std::string> panels = Panels();
  return panels.empty() ? "" : panels.back();
}

}  // namespace driver
