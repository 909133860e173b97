/*
 * Runs one game at a time for a test and turns its commands into answers or exceptions. Launch,
 * LaunchToMenu and Relaunch all end in Open, which closes the previous game, prepares the data
 * folder and the overlay, and builds a new driver. Commands and state queries then reach that
 * driver through GetDriver, which throws if nothing has been launched or the game was killed.
 */
#include "support/GameTest.h"

#include <fmt/core.h>

#include <fstream>

#include "driver/Commands.h"
#include "driver/Driver.h"
#include "driver/Sight.h"
#include "driver/State.h"

namespace support {

// Defined here because the header only declares Driver, and the unique_ptr needs the full type to
// destroy it.
GameTest::GameTest() = default;
GameTest::~GameTest() = default;

void GameTest::Launch(const Start& start) { Open(start, {}); }

void GameTest::LaunchToMenu(const Start& start) {
  // This patch stands first in the list and start.save is appended after it. As the list is never
  // empty, the old save is dropped too.
  Open(start, {R"({"EnterGame": true, "isGuideOver": true})"});
  Do({"until UIMainPanel 5", "wait 1"});
}

void GameTest::Relaunch(const std::string& clock) {
  Start start = last_;
  // With no save and no patches, Open leaves the data file alone, even after LaunchToMenu. The
  // changed copy becomes last_, so a new clock also holds for later relaunches.
  start.save.clear();
  if (!clock.empty()) start.clock = clock;
  Launch(start);
}

void GameTest::Kill() { driver_.reset(); }

void GameTest::Open(const Start& start, const std::vector<std::string>& savePatches) {
  if (driver_) driver_->GetGame().Quit();
  // The old driver must be gone before the new one is built; the assignment below would otherwise
  // have both alive for a moment.
  Kill();
  last_ = start;
  overlay.Write("config.json", start.settings);
  driver::Options options{.launch = {.dataFolder = dataFolder.Path(),
                                     .settingsFile = overlay.Path() / "config.json",
                                     .scene = start.scene,
                                     .link = start.link,
                                     .locale = start.locale,
                                     .overlay = overlay.Path()},
                          .seed = start.seed,
                          .clock = platform::ParseDateTime(start.clock).value(),
                          .savePatches = savePatches};
  if (!start.save.empty()) options.savePatches.push_back(start.save);
  // Patches apply to a new player's save, so the old file goes first. A missing file is no error
  // here.
  if (!options.savePatches.empty()) std::filesystem::remove(dataFolder.Path() / "data");
  driver_ = std::make_unique<driver::Driver>(options);
}

Json GameTest::Do(const std::string& command, std::source_location where) {
  Json answer = driver::Execute(GetDriver(), command);
  if (answer["ok"] == true) return answer;
  throw std::runtime_error(
      fmt::format("{}:{}: {}: {}", where.file_name(), where.line(), command, answer["error"].get<std::string>()));
}

// The location is passed on, so that a failure names the line in the test and not this loop.
void GameTest::Do(std::initializer_list<const char*> commands, std::source_location where) {
  for (const char* command : commands) Do(command, where);
}

bool GameTest::Try(const std::string& command) { return driver::Execute(GetDriver(), command)["ok"]; }

Json GameTest::State() { return driver::State(GetDriver()); }
Json GameTest::Save() { return State()["save"]; }
std::string GameTest::TopPanel() { return driver::TopPanel(); }

// The filter comes after the fetch, so entries of other kinds are used up by this look as well.
Json GameTest::Log(const std::string& kind) {
  const Json answer = Do("log");
  Json entries = Json::array();
  for (const Json& entry : answer["entries"]) {
    if (kind.empty() || entry["kind"] == kind) entries.push_back(entry);
  }
  return entries;
}

std::vector<std::string> GameTest::LogNames(const std::string& kind) {
  std::vector<std::string> names;
  for (const Json& entry : Log(kind)) names.push_back(entry["name"]);
  return names;
}

bool GameTest::Sees(const std::string& path) { return driver::Sight(GetDriver()).Sees(path); }
std::string GameTest::TextOf(const std::string& path) { return driver::Sight(GetDriver()).TextOf(path); }

void GameTest::PatchAsset(const std::string& file, const std::string& patch) {
  // A file already in the overlay is patched further, so several patches to one asset add up.
  const auto original = exists(overlay.Path() / file) ? overlay.Path() / file : SourcePath("assets/" + file);
  Json asset = Json::parse(std::ifstream(original), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  asset.merge_patch(Json::parse(patch));
  overlay.Write(file, asset.dump());
}

driver::Driver& GameTest::GetDriver() {
  if (!driver_) throw std::logic_error("the game has not been launched");
  return *driver_;
}

}  // namespace support
