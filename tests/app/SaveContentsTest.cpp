#include <fmt/core.h>

#include "core/manager/Manager_Medium.h"
#include "core/save/SaveFormat.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;
using support::Json;

constexpr const char* kDeviceId = "0123456789abcdef0123456789abcdef";
const std::string kSettings = fmt::format(R"({{"device_id": "{}"}})", kDeviceId);

/// The game on a save that a test plants, as the player's own file from an earlier run.
class SaveContentsTest : public support::GameTest {
 protected:
  /// Launches on a save of that text, up to the main panel, and answers the file as it was planted.
  std::string LaunchOn(const std::string& text) {
    Kill();
    fs::remove_all(dataFolder.Path());
    const std::string file = game::RijndaelEncrypt(text, game::SaveKey(kDeviceId));
    dataFolder.Write("data", file);
    Launch({.settings = kSettings});
    // A save that is set aside starts a new game in the first battle.
    EXPECT_TRUE(Try("until UIMainPanel 5")) << TopPanel();
    return file;
  }

  /// The text of a save as this version writes it, which needs no repair, with those members changed.
  std::string SaveOfThisVersion(const std::string& changes) {
    LaunchToMenu({.save = changes, .settings = kSettings});
    Kill();
    return Written();
  }

  /// The save's text as the game last wrote it.
  std::string Written() const {
    return game::RijndaelDecrypt(dataFolder.Read("data"), game::SaveKey(kDeviceId)).value_or("");
  }

  /// What the save has yet to tell the player, as its kind and the file it names.
  static std::string Untold() {
    const game::SaveNotice* notice = game::Medium().save->NextNotice();
    if (!notice) return "";
    return fmt::format("{} {}", static_cast<int>(notice->kind), notice->keptAs.filename().string());
  }
};

/// The names of an object's members, in order.
std::vector<std::string> NamesIn(const Json& object) {
  std::vector<std::string> names;
  for (const auto& [name, value] : object.items()) names.push_back(name);
  return names;
}

TEST_F(SaveContentsTest, MembersOfALaterVersionOutliveAPauseAfterTheGamesOwn) {
  const Json pass = Json::parse(R"({"tier": 3, "ends": {"year": 2028}})");
  const Json pets = Json::parse(R"([{"name": "Rex", "tricks": [1, [2.5, [true, [null, {"sit": "1e400"}]]]]}])");
  // A member before the game's and one after them.
  // And one inside an item and one inside a day.
  Json record = Json::parse(SaveOfThisVersion("{}"));
  record["BagItems"][0]["Charm"] = {{"hue", 7}};
  record["lastSignDate"]["hour"] = 9;
  // Today's, which the daily refresh finds done.
  record["lastRefeshDayRewardDate"] = Json::parse(R"({"year": 2027, "month": 3, "day": 1, "hour": 10})");
  const Json item = record["BagItems"][0];
  const Json day = record["lastSignDate"];
  const Json today = record["lastRefeshDayRewardDate"];
  std::string text = record.dump();
  text.insert(1, R"("SeasonPass": )" + pass.dump() + ", ");
  text.insert(text.size() - 1, R"(, "Pets": )" + pets.dump());
  LaunchOn(text);
  EXPECT_EQ(Save()["Pets"], pets);
  Do({"pause", "resume"});

  Json written = Json::parse(Written());
  std::vector<std::string> names = NamesIn(game::SaveToJson(game::PlayerInformation{}));
  names.insert(names.end(), {"SeasonPass", "Pets"});
  EXPECT_EQ(NamesIn(written), names);
  EXPECT_EQ(written["SeasonPass"], pass);
  EXPECT_EQ(written["Pets"], pets);
  EXPECT_EQ(written["BagItems"][0], item);
  EXPECT_EQ(written["lastSignDate"], day);
  EXPECT_EQ(written["lastRefeshDayRewardDate"], today);
  EXPECT_FALSE(fs::exists(dataFolder.Path() / "data.repaired-1"));
  EXPECT_EQ(Untold(), "");
}

TEST_F(SaveContentsTest, ANumberBeyondADoubleIsRepairedAndTheRestOfTheSaveKept) {
  const std::pair<std::string, Json> cases[] = {
      {R"("money": 1e400)", {{"money", 2147483647}}},
      {R"("money": -1e400)", {{"money", 0}}},
      {R"("gold": 1)" + std::string(400, '0'), {{"gold", 2147483647}}},
      {R"("lv": 1e400, "Country": "-1e400")", {{"lv", 100000}, {"Country", "-1e400"}}},
  };
  const int repaired = static_cast<int>(game::SaveNotice::Kind::Repaired);
  for (const auto& [member, expected] : cases) {
    SCOPED_TRACE(member.substr(0, 40));
    Json base = Json::parse(SaveOfThisVersion(R"({"stage": 3})"));
    for (const auto& [name, value] : expected.items()) base.erase(name);
    std::string text = base.dump();
    text.insert(text.size() - 1, ", " + member);
    const std::string file = LaunchOn(text);
    Json saved = Save();
    for (const auto& [name, value] : expected.items()) EXPECT_EQ(saved[name], value) << name;
    EXPECT_EQ(saved["stage"], 3);
    EXPECT_EQ(Untold(), fmt::format("{} data.repaired-1", repaired));
    EXPECT_EQ(dataFolder.Read("data.repaired-1"), file);
    EXPECT_FALSE(fs::exists(dataFolder.Path() / "data.unreadable-1"));
  }
}

}  // namespace
