#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <source_location>
#include <string>
#include <vector>

#include "support/Paths.h"

namespace driver {
class Driver;
}

namespace support {

using Json = nlohmann::ordered_json;

/// How a scenario's game starts.
struct Start {
  /// A JSON object merged over a new player's save. Left empty, the data folder stays as it is.
  std::string save;
  /// The text of the settings file.
  std::string settings = "{}";
  std::uint64_t seed = 1;
  std::string clock = "2027-03-01T10:00:00";
  std::string locale = "en_US";
  std::string scene = "Launch";
  std::string link;
};

/// The whole game on the shipped assets, played through the driver's commands, with a data folder of its own. Between
/// commands its world is the current one, so a test can also reach the game's singletons.
///
///     LaunchToMenu({.save = R"({"gold": 500})"});
///     Do({"tap Btn_store", "until UIStorePanel 2"});
///     EXPECT_EQ(Save()["gold"], 500);
class GameTest : public testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  /// Runs no frame. A game that is still running quits first, so a second call is a relaunch.
  void Launch(const Start& start = {});
  /// As a player who is through the first battle and the tutorial, up to the main panel.
  void LaunchToMenu(const Start& start = {});
  /// Quits, and launches as last time but on the save that was left; at another time, if one is given.
  void Relaunch(const std::string& clock = "");
  /// Ends the game without a chance to save.
  void Kill();

  /// Answers the command. One that fails ends the test.
  Json Do(const std::string& command, std::source_location where = std::source_location::current());
  void Do(std::initializer_list<const char*> commands, std::source_location where = std::source_location::current());
  /// Whether the command succeeded.
  bool Try(const std::string& command);

  Json State();
  Json Save();
  /// The stack's top, or empty.
  std::string TopPanel();
  /// The journal's entries since the last look at it; with a kind, only those of that kind.
  Json Log(const std::string& kind = "");
  /// Their names alone.
  std::vector<std::string> LogNames(const std::string& kind);

  /// Whether the object is active, and the player can see something of it.
  bool Sees(const std::string& path);
  /// The text of the object, or the first one shown inside it.
  std::string TextOf(const std::string& path);

  /// Lays a shipped JSON asset, with `patch` merged over it, into the overlay. Do it before the launch.
  void PatchAsset(const std::string& file, const std::string& patch);
  driver::Driver& GetDriver();

  TempFolder dataFolder;
  /// Files written here replace the assets of the same path.
  TempFolder overlay;

 private:
  void Open(const Start& start, const std::vector<std::string>& savePatches);

  Start last_;
  std::unique_ptr<driver::Driver> driver_;
};

}  // namespace support
