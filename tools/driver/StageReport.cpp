/*
 * Folds glances at a running battle into one BattleReport, and turns a stage's reports into JSON.
 * Each call to Watch adds the time since the call before it to the timers that apply now, so calls
 * must come in order of time with the same start. ToJson gives the figures of the last try.
 */
#include "driver/StageReport.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/player/Player.h"
#include "core/manager/Manager_Medium.h"
#include "driver/Glance.h"
#include "engine/render/Camera.h"

namespace driver {
namespace {

using Json = nlohmann::ordered_json;

bool IsFoe(const Thing& thing) { return thing.kind == Thing::Kind::Enemy || thing.kind == Thing::Kind::Elite; }

// Viewport height runs from 0 at the bottom to 1 at the top. The second coordinate of `at` is
// depth on the ground, hence the zero between.
bool IsPressing(const Thing& thing) {
  return IsFoe(thing) && engine::Camera::Main()->WorldToViewport({thing.at.x, 0, thing.at.y}).y < 0.5f;
}

double Tenths(double seconds) { return std::round(seconds * 10) / 10; }

}  // namespace

void BattleReport::Watch(const Glance& glance, double start) {
  const double now = glance.time - start;
  // The exchange yields the last glance's time while storing this one: after 10.0, a glance at
  // 10.5 gives a step of 0.5.
  const double step = now - std::exchange(seconds, now);
  const int foes = static_cast<int>(std::ranges::count_if(glance.things, IsFoe));
  crowd = std::max(crowd, foes);
  if (foes > 0 && !firstEnemy) firstEnemy = now;
  if (std::ranges::any_of(glance.things, IsPressing)) pressed += step;
  if (std::ranges::count(glance.things, Thing::Kind::Elite, &Thing::kind) > 0) elite += step;

  const game::Player& player = *game::Player::Instance();
  hp = player.HP;
  maxHp = player.maxHp;
  weapon = player.weapon_current ? player.weapon_current->ID : 0;
}

Json ToJson(const StageReport& report) {
  Json worn = Json::array();
  for (const game::BagItem& item : report.worn) worn.push_back({item.Id, item.Level, item.CostGold});
  // There must be at least one try. Without an enemy, firstEnemy falls back to the battle's whole
  // length.
  const BattleReport& last = report.tries.back();
  return {{"stage", report.stage},
          {"kind", report.kind},
          {"tries", report.tries.size()},
          {"won", last.won},
          {"seconds", Tenths(last.seconds)},
          {"hp", last.won ? last.hp : 0},
          {"maxHp", last.maxHp},
          {"weapon", last.weapon},
          {"kills", last.kills},
          {"firstEnemy", Tenths(last.firstEnemy.value_or(last.seconds))},
          {"crowd", last.crowd},
          {"pressed", Tenths(last.pressed)},
          {"elite", Tenths(last.elite)},
          {"talents", report.talents},
          {"worn", std::move(worn)}};
}

}  // namespace driver
