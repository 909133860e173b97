#include "driver/State.h"

#include <cmath>
#include <nlohmann/json.hpp>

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

std::vector<std::string> Panels() {
  std::vector<std::string> names;
  if (const auto manager = game::Manager_UI::Existing()) {
    for (const auto& panel : manager->Stack()) names.push_back(panel->node->name);
  }
  return names;
}

Json Save() { return game::Manager_Medium::Instance ? game::SaveToJson(game::Record()) : Json(); }

/// 0.2 rather than the 0.20000000298 that the float comes to as a double.
double Tidy(float value) { return std::round(value * 1e4) / 1e4; }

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
          {"battle", nullptr},
          {"counts", Counts()}};
}

std::string TopPanel() {
  const std::vector<std::string> panels = Panels();
  return panels.empty() ? "" : panels.back();
}

}  // namespace driver
