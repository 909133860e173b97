/*
 * Turns a line of text into an action on the driver and a JSON answer. Execute passes the line to
 * Run, which splits off the name, finds its row in kCommands, checks the number of words against
 * the row's usage and calls the row's function with a Call. That function reads its arguments from
 * the Call, and either adds to the answer or throws; Execute makes the failed answer out of the
 * exception. The usage string is thus both the help shown to the user and the rule that is
 * enforced.
 */
#include "driver/Commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "driver/BattleBot.h"
#include "driver/Campaign.h"
#include "driver/Driver.h"
#include "driver/Monkey.h"
#include "driver/Sight.h"
#include "driver/State.h"
#include "engine/assets/Data.h"
#include "engine/base/Strings.h"
#include "engine/scene/Faults.h"

namespace driver {
namespace {

using engine::Json;
using engine::Vec2;

/// One command being carried out. A command fails by throwing.
struct Call {
  Driver& driver;
  /// Whatever followed the command's name.
  std::string_view text;
  // Views into the line that Execute was given, like the text above; they hold only while that
  // line does.
  std::vector<std::string_view> words;
  // Success is assumed from the start, so a command with nothing to report need not touch it.
  Json answer = {{"ok", true}};

  double Number(std::size_t index) const {
    constexpr double kLargest = 1e9;
    const auto number = engine::ParseNumber<double>(words[index]);
    // Written as a negated <= so that NaN, which fails every comparison, is refused too. The limit
    // of 1e9 also keeps the casts to int further down within range.
    if (!number || !(std::abs(*number) <= kLargest))
      throw std::runtime_error(fmt::format("not a number: {}", words[index]));
    return *number;
  }
  double Amount(std::size_t index) const {
    if (Number(index) < 0) throw std::runtime_error(fmt::format("cannot be negative: {}", words[index]));
    return Number(index);
  }
  Vec2 Point() const { return {Number(0), Number(1)}; }
  // Asked first by tap, drag, type, play and campaign; wait and the bare pointer commands go ahead
  // without it.
  void RequireRunning() const {
    if (driver.GetGame().IsPaused()) throw std::runtime_error("the app is paused");
  }
};

void Until(Call& call) {
  const std::string_view panel = call.words[0];
  if (!call.driver.WaitUntil([&] { return TopPanel() == panel; }, call.Amount(1))) {
    throw std::runtime_error(fmt::format("{} is not on top after {} s; \"{}\" is", panel, call.words[1], TopPanel()));
  }
}

void Tap(Call& call) {
  call.RequireRunning();
  // Takes the whole rest of the line, so a path may hold blanks. Drag has two paths to tell apart,
  // so there a blank always ends one.
  call.driver.Tap(Sight(call.driver).PointToTouch(call.text));
}

void Drag(Call& call) {
  call.RequireRunning();
  const Vec2 from = Sight(call.driver).PointToTouch(call.words[0]);
  const Vec2 to = Sight(call.driver).CentreOf(call.words[1]);
  call.driver.Drag(from, to);
}

void Type(Call& call) {
  call.RequireRunning();
  app::Game& game = call.driver.GetGame();
  // Empties the field first, so the new text replaces the old. The length is read once, before the
  // first Backspace shortens it.
  for (std::size_t left = Sight(call.driver).FocusedText().size(); left > 0; --left) game.Backspace();
  game.Type(std::string(call.text));
  game.Enter();
  call.driver.Frame();
}

void Play(Call& call) {
  call.RequireRunning();
  PlayBattle(call.driver, call.Amount(0));
}

void Campaign(Call& call) {
  constexpr std::pair<std::string_view, Campaigner> kPlayers[] = {
      {"keen", Campaigner::Keen}, {"frugal", Campaigner::Frugal}, {"still", Campaigner::Still}};
  call.RequireRunning();
  const auto* player = std::ranges::find(kPlayers, call.words[1], [](const auto& row) { return row.first; });
  if (player == std::end(kPlayers)) throw std::runtime_error("the player is keen, frugal or still");
  Json& stages = call.answer["stages"] = Json::array();
  // The cast drops any fraction: 2.9 plays up to stage 2.
  for (const StageReport& stage : PlayCampaign(call.driver, static_cast<int>(call.Amount(0)), player->second)) {
    stages.push_back(ToJson(stage));
  }
}

void ListControls(Call& call) {
  Json& controls = call.answer["controls"] = Json::array();
  // One decimal is enough: 12.34 becomes 12.3. The 10.0 makes the result a double, which prints as
  // 12.3 and without the long tail of a widened float.
  const auto tidy = [](float units) { return std::round(units * 10.0) / 10; };
  for (const Control& control : Sight(call.driver).Controls()) {
    Json& entry = controls.emplace_back();
    entry["path"] = control.path;
    entry["rect"] = {tidy(control.corner.x), tidy(control.corner.y), tidy(control.size.x), tidy(control.size.y)};
    if (control.text) entry["text"] = *control.text;
  }
}

void ListJournal(Call& call) {
  Json& entries = call.answer["entries"] = Json::array();
  for (const auto& [kind, name, params] : call.driver.TakeJournal()) {
    Json& entry = entries.emplace_back(Json{{"kind", kind}, {"name", name}});
    // The parameters are JSON text already, and are parsed so that they nest in the answer instead
    // of showing up as a quoted string. An empty text would not parse, hence the check.
    if (!params.empty()) entry["params"] = Json::parse(params);
  }
}

struct Command {
  /// The name and a word for each argument. A lone PATH, TEXT or FILE is the rest of the line, blanks and all.
  std::string_view usage;
  void (*run)(Call&);
};

const Command kCommands[] = {
    {"wait S", [](Call& call) { call.driver.Wait(call.Amount(0)); }},
    {"until PANEL S", Until},
    {"down X Y", [](Call& call) { call.driver.Down(call.Point()); }},
    {"move X Y", [](Call& call) { call.driver.Move(call.Point()); }},
    {"up", [](Call& call) { call.driver.Up(); }},
    {"tap PATH", Tap},
    {"drag PATH PATH", Drag},
    {"type TEXT", Type},
    {"play S", Play},
    {"campaign STAGE PLAYER", Campaign},
    {"monkey N", [](Call& call) { Monkey(call.driver, static_cast<int>(call.Amount(0))); }},
    {"pause", [](Call& call) { call.driver.GetGame().SetPaused(true); }},
    {"resume", [](Call& call) { call.driver.GetGame().SetPaused(false); }},
    {"quit", [](Call& call) { call.driver.GetGame().Quit(); }},
    {"shot FILE", [](Call& call) { call.driver.Draw().SavePng(std::string(call.text)); }},
    {"ui", ListControls},
    {"log", ListJournal},
    {"state", [](Call& call) { call.answer.update(State(call.driver)); }},
};

// Runs of blanks count as one: two words with three blanks between them still give two words.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    if (const std::string_view word = engine::TakeUntil(text, ' '); !word.empty()) words.push_back(word);
  }
  return words;
}

// Compares the number of words given with the usage less its name. "PATH PATH" wants exactly two
// and an empty usage none, while a lone PATH or FILE takes one or more. TEXT may be missing
// altogether, so that "type" alone can empty a field.
bool Fits(std::string_view parameters, std::size_t arguments) {
  if (parameters == "TEXT") return true;
  return parameters == "PATH" || parameters == "FILE" ? arguments > 0 : arguments == Words(parameters).size();
}

Json Run(Driver& driver, std::string_view line) {
  if (driver.GetGame().HasQuit()) throw std::runtime_error("the game has quit");
  // Lines that end in CR LF may still carry the CR, which would otherwise stick to the last word.
  line = engine::TakeUntil(line, '\r');
  const std::string_view name = engine::TakeUntil(line, ' ');
  for (const Command& command : kCommands) {
    std::string_view parameters = command.usage;
    if (engine::TakeUntil(parameters, ' ') != name) continue;
    Call call{driver, line, Words(line)};
    if (!Fits(parameters, call.words.size())) throw std::runtime_error(fmt::format("usage: {}", command.usage));
    command.run(call);
    return std::move(call.answer);
  }
  throw std::runtime_error(fmt::format("unknown command \"{}\"", name));
}

}  // namespace

Json Execute(Driver& driver, std::string_view line) {
  try {
    return Run(driver, line);
  } catch (const engine::FatalError&) {
    // Passed on to the caller, while other standard exceptions become an answer, after which the
    // next command can follow.
    throw;
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

// The indent of -1 adds no line breaks, and JSON escapes those inside strings, so an answer is one
// line whatever it holds.
std::string ToLine(const Json& answer) { return answer.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace driver
