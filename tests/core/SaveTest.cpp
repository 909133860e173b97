/*
 * The tests drive Manager_Save against a temporary folder and a fake device, whose identifier
 * gives the key of the encrypted file. Most of them put a file in place, call Load and perhaps
 * Save, and then look at three things: the record, the files left in the folder, and what the
 * player or stderr is told. Unreadable and repaired saves must leave a copy of the original bytes,
 * and a write that fails must leave the old file. The later tests damage saves at random and check
 * that members unknown to the game come back as they were.
 */
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "core/data/Rows.h"
#include "core/save/Manager_Save.h"
#include "core/save/SaveFormat.h"
#include "engine/base/Random.h"
#include "engine/scene/Faults.h"
#include "platform/Calendars.h"
#include "platform/Device.h"
#include "platform/SafeFile.h"
#include "support/WorldTest.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Ref;
using testing::ElementsAre;
using testing::HasSubstr;
using Json = nlohmann::ordered_json;

// The calendar of the fixture stands on this day. A new game dates its last sign-in one day
// earlier by plain subtraction, so that 1 March gives day 0 of March and not the last day of
// February.
const LastDate kToday{2027, 3, 1};

// The getters return the members themselves, so a test can change the identifier before Load and
// thereby change the key.
struct FakeDevice : platform::Device {
  const platform::Settings& GetSettings() const override { return settings; }
  const fs::path& DataFolder() const override { return folder.Path(); }
  const std::string& Identifier() const override { return identifier; }
  std::string AdvertisingIdentifier() const override { return {}; }
  std::string AppVersion() const override { return {}; }
  platform::SystemLanguage Language() const override { return platform::SystemLanguage::English; }
  const std::string& LaunchLink() const override { return link; }
  void Vibrate(int) override {}
  void OpenAddress(const std::string&) override {}
  void ShowPointer(bool) override {}

  platform::Settings settings;
  support::TempFolder folder;
  // Longer than 32 characters on purpose of the key: the first 32 make the 256 bits, and the tail
  // must have no influence on them.
  std::string identifier = "0123456789abcdef0123456789abcdef-and-more";
  std::string link;
};

class SaveTest : public support::WorldTest {
 protected:
  // The members exist before this body runs, so `save` is already created when the device and the
  // calendar are provided. Both have to be there before Load is called.
  SaveTest() {
    world.Provide<platform::Device>(device);
    world.Provide<engine::Calendar>(calendar);
  }

  // Returns the record in its JSON form, so that a test can name members as the file does,
  // including those that the game does not know.
  Json Load() {
    save->Load();
    return SaveToJson(save->playerInformation);
  }

  std::string Encrypted(const std::string& text) const { return RijndaelEncrypt(text, SaveKey(device.identifier)); }

  /// What the save has to tell, as the kind and the name of the file kept; and then it has been told.
  std::vector<std::string> Notices() {
    // Indexed by the number of the notice's kind, so the order has to follow that of the enum, and
    // a new kind needs a text here.
    constexpr const char* kKinds[] = {"not saved", "unreadable", "repaired"};
    std::vector<std::string> told;
    while (const SaveNotice* notice = save->NextNotice()) {
      // A notice without a kept file has an empty path, which leaves a space at the end: "not
      // saved ". The text is made before NoticeShown, since the notice belongs to `save`.
      told.push_back(fmt::format("{} {}", kKinds[static_cast<int>(notice->kind)], notice->keptAs.filename().string()));
      save->NoticeShown();
    }
    return told;
  }
  std::string File() const { return device.folder.Read("data"); }
  // Reads the file again rather than the record in memory, so it tells what has been written and
  // not what is waiting to be.
  int SavedMoney() const { return Manager_Save::GetData(save->dataPath).value().money; }

  // GoogleTest allows one capture of stderr at a time, so the action must not call ErrorsOf
  // itself.
  std::string ErrorsOf(const std::function<void()>& action) {
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
  }

  /// Runs the openssl program on files of the data folder, with the first 32 characters of the identifier as its key.
  int Openssl(const std::string& direction, const std::string& from, const std::string& to) const {
    std::string key;
    // openssl takes the key as hexadecimal digits, two for each character: "0" becomes 30 and "a"
    // becomes 61, which makes 64 digits for 32 characters.
    for (const char letter : device.identifier.substr(0, 32)) key += fmt::format("{:02x}", letter);
    // `-K` gives the key as it is, with no password or salt, and `-a -A` means base64 on a single
    // line. The names are relative to the data folder because of the `cd`. The result is 0 when
    // both commands succeed.
    return std::system(fmt::format("cd '{}' && openssl enc {} -aes-256-ecb -a -A -K {} -in {} -out {}",
                                   device.folder.Path().string(), direction, key, from, to)
                           .c_str());
  }

  FakeDevice device;
  platform::ScriptedCalendar calendar{engine::DateTime::From(kToday.year, kToday.month, kToday.day, 10)};
  Ref<Manager_Save> save = engine::Node::Create("Manager")->Add<Manager_Save>();
};

// A separate program decrypts the file, so the format is checked without relying on the game's own
// decryption.
TEST_F(SaveTest, OpensslReadsANewSaveMemberByMember) {
  Load();
  ASSERT_EQ(Openssl("-d", "data", "plain"), 0);
  const Json expected = Json::parse(R"({
    "money": 1000, "gold": 0, "lv": 1, "talentLvList": [0, 0, 0, 0, 0, 0, 0, 0, 0], "skillNum1": 0, "stage": 1,
    "powerLv": 1, "moneyLv": 1, "critsLv": 1, "musicOn": true, "bgmOn": true, "shakeOn": true, "RaiseOn": true,
    "baseExp": 1, "EliteRecord": [0], "GameLanguage": 0, "isCommented": false, "EnterGame": false, "boxscore": 0,
    "Diffculty": 0, "GunInBattle": 0, "CarIndex": 0, "FlyMachineID": 0, "HaveDog": false,
    "BagItems": [{"Tp": 4, "Id": 16, "Level": 1, "CostGold": 0}, {"Tp": 4, "Id": 16, "Level": 1, "CostGold": 0}],
    "EquipItems": [{"Tp": 1, "Id": 4, "Level": 1, "CostGold": 0}, {"Tp": 0, "Id": 0, "Level": 0, "CostGold": 0},
                   {"Tp": 0, "Id": 0, "Level": 0, "CostGold": 0}, {"Tp": 1, "Id": 2, "Level": 1, "CostGold": 0},
                   {"Tp": 0, "Id": 0, "Level": 0, "CostGold": 0}, {"Tp": 0, "Id": 0, "Level": 0, "CostGold": 0}],
    "lastTalentPrice": 0, "lastSignDay": 1, "lastSignDate": {"year": 2027, "month": 3, "day": 0},
    "lastRefeshDayRewardDate": {"year": 2027, "month": 3, "day": 0}, "dialRewardTypes": [], "dialRewardNums": [],
    "dialNum": 0, "ernieStates": [], "ernieNum": 0, "hasGetFirstFreeBox": false, "hasGetFirstFreeDial": false,
    "hasGetFirstFreeRandom": false, "hasGetFirstTimeLimit": false, "hasGetNewPlayerGiftFirst": false,
    "getfirstNewplayergiftDate": {"year": 0, "month": 0, "day": 0}, "hasGetNewPlayerGiftSecond": false,
    "GuideData": [], "isGuideOver": false, "DieTimes": 0, "AdTimes": 0, "IsSend20": false, "IsSend50": false,
    "IsSend100": false, "Country": "", "DeepLinkUri": "", "RemoveAds": false})");
  // ordered_json keeps an object as a list of pairs, so this comparison covers the order of the
  // members as well as their values.
  EXPECT_EQ(Json::parse(device.folder.Read("plain")), expected);
  EXPECT_EQ(fs::status(save->dataPath).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SaveTest, ReadsWhatOpensslWroteInAnyOrder) {
  device.folder.Write("plain", R"({"RemoveAds": true, "Country": "中国", "stage": 17, "lv": 3.1, "unknown": [1],
      "EliteRecord": [18446744073709551615], "GuideData": [{"IsOver": true, "ID": 2}], "GameLanguage": 1, "gold": 7})");
  ASSERT_EQ(Openssl("-e", "plain", "data"), 0);
  // As a double, the float nearest to 3.1 would print as 3.0999999046325684. The text stays short
  // only if the float is written with the digits that it needs.
  EXPECT_EQ(Load()["lv"].dump(), "3.1");

  const PlayerInformation& record = save->playerInformation;
  EXPECT_EQ(record.stage, 17);
  EXPECT_EQ(record.gold, 7);
  // A member missing from the file becomes 0 here, not the 1000 that a new game starts with.
  EXPECT_EQ(record.money, 0);
  EXPECT_EQ(record.Country, "中国");
  EXPECT_EQ(record.GameLanguage, LanguageEnum::Chinese);
  // This number needs all 64 bits. A detour through a double would round it to 2^64, and a signed
  // integer could not hold it.
  EXPECT_THAT(record.EliteRecord, ElementsAre(UINT64_MAX));
  EXPECT_TRUE(record.RemoveAds && record.GuideData.at(0).IsOver && record.GuideData.at(0).ID == 2);
}

TEST_F(SaveTest, IsWrittenOnPauseAndQuitOnly) {
  Load();
  save->playerInformation.money = 1;
  // A second of play must leave the file alone: it still has the 1000 while the record has 1.
  RunSeconds(1);
  EXPECT_EQ(SavedMoney(), 1000);
  world.SetPaused(true);
  EXPECT_EQ(SavedMoney(), 1);

  save->playerInformation.money = 2;
  world.SetPaused(false);
  EXPECT_EQ(SavedMoney(), 1);
  // With the folder gone, the save on quitting has to create it again before it can write.
  fs::remove_all(device.folder.Path());
  world.Quit();
  EXPECT_EQ(SavedMoney(), 2);
}

TEST_F(SaveTest, ALaunchThatFailedBeforeLoadingLeavesTheFileAlone) {
  device.folder.Write("data", "precious");
  // Load is not called here, so the paths are set by hand. Otherwise a wrong save on quitting
  // would have no place to go and the test would prove nothing.
  save->dataDirPath = device.folder.Path();
  save->dataPath = device.folder.Path() / "data";
  world.Quit();
  EXPECT_EQ(File(), "precious");
}

TEST_F(SaveTest, SurvivesAShortIdentifierAndValuesThatJsonCannotHold) {
  device.identifier = "pc";
  Load();
  save->playerInformation.money = 5;
  // The byte ff cannot occur in UTF-8, and the JSON library throws on it unless told to replace
  // it. It comes back as the replacement character U+FFFD.
  save->playerInformation.DeepLinkUri = "grimvale://\xff";
  // JSON has no infinity. Saving must still succeed and keep the other members, such as the money.
  save->playerInformation.Diffculty = std::numeric_limits<float>::infinity();
  save->Save();
  const Json loaded = Load();
  EXPECT_EQ(loaded["money"], 5);
  EXPECT_EQ(loaded["DeepLinkUri"], "grimvale://\uFFFD");
  // Both identifiers are shorter than a key, and filling them up must not make different ones
  // equal.
  EXPECT_NE(SaveKey("pc"), SaveKey("pd"));
}

TEST_F(SaveTest, RepairKeepsWhatIsValid) {
  const std::string none = R"({"Tp": 0, "Id": 0, "Level": 0, "CostGold": 0})";
  const std::string gun = R"({"Tp": 1, "Id": 9, "Level": 4, "CostGold": 30})";
  const std::string helmet = R"({"Tp": 2, "Id": 11, "Level": 2, "CostGold": 0})";
  // Puts whole items in place of the marks. The search starts from the beginning after each
  // replacement and ends because no item contains a mark itself.
  const auto fill = [&](const char* text) {
    std::string filled = text;
    for (const auto& [mark, item] : {std::pair{"NONE", none}, {"GUN", gun}, {"HELMET", helmet}}) {
      for (std::size_t at = 0; (at = filled.find(mark)) != std::string::npos;) filled.replace(at, strlen(mark), item);
    }
    return filled;
  };
  // Each case pairs a saved text with the members expected after Load. Numbers are clamped or cut:
  // 1e30 becomes the largest int, 7.9 becomes 7. Eight talents are too few and are all reset,
  // while ten are kept. An item in a slot of another kind, or beyond the sixth slot, moves to the
  // bag. In the dial, the unknown type 77 becomes type 1 with 100, losing its 5, whereas the
  // fourth prize lacks just its type and keeps its 40.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"stage": -3, "money": -1, "gold": -1})", R"({"stage": 1, "money": 0, "gold": 0})"},
      {R"({"money": 1e30, "gold": "250", "stage": 7.9, "bgmOn": 1, "Country": 4, "GameLanguage": 9})",
       R"({"money": 2147483647, "gold": 250, "stage": 7, "bgmOn": true, "Country": "", "GameLanguage": 0})"},
      {R"({"stage": 279, "EliteRecord": [6]})", R"({"EliteRecord": [6]})"},
      {R"({"stage": 280, "EliteRecord": [6]})", R"({"EliteRecord": [6, 1]})"},
      {R"({"talentLvList": [1, 2, 3, 4, 5, 6, 7, 8]})", R"({"talentLvList": [0, 0, 0, 0, 0, 0, 0, 0, 0]})"},
      {R"({"talentLvList": [1, 2, null, 4, 5, 6, 7, 8, 9, 3]})", R"({"talentLvList": [1, 2, 0, 4, 5, 6, 7, 8, 9, 3]})"},
      {R"({"BagItems": [NONE, GUN, null, {"Tp": 8}, HELMET]})", R"({"BagItems": [GUN, HELMET]})"},
      {R"({"EquipItems": [GUN, HELMET]})", R"({"EquipItems": [GUN, HELMET, NONE, NONE, NONE, NONE]})"},
      {R"({"EquipItems": [HELMET, NONE, NONE, GUN, NONE, NONE, GUN]})",
       R"({"EquipItems": [NONE, NONE, NONE, GUN, NONE, NONE], "BagItems": [HELMET, GUN]})"},
      {R"({"lastSignDay": 10, "lastSignDate": 5})",
       R"({"lastSignDay": 1, "lastSignDate": {"year": 2027, "month": 3, "day": 0}})"},
      {R"({"lastSignDay": 9})", R"({"lastSignDay": 9})"},
      {R"({"dialRewardTypes": [0, 2, 77], "dialRewardNums": [20, 1, 5, 40]})",
       R"({"dialRewardTypes": [0, 2, 1, 1, 1, 1], "dialRewardNums": [20, 1, 100, 40, 100, 100]})"},
      {R"({"ernieStates": [false, true]})", R"({"ernieStates": [false, true, false, false, false, false, false, false,
                                                               false, false, false, false, false, false, false, false]})"},
  };
  for (const auto& [saved, repaired] : cases) {
    device.folder.Write("data", Encrypted(fill(saved)));
    const Json loaded = Load();
    const Json expected = Json::parse(fill(repaired));
    // Compares the members that the case names and no others. `loaded` is const, so a name must be
    // one that the record writes.
    for (const auto& member : expected.items()) EXPECT_EQ(loaded[member.key()], member.value()) << saved;
  }
}

TEST_F(SaveTest, SetsAsideWhatItCannotDecodeAndSaysWhere) {
  // One text for each stage of reading: an empty file, no base64, 20 characters that decode to 15
  // bytes and so to less than one 16-byte block, a foreign key, JSON that breaks off, and JSON
  // that is not an object.
  const std::string broken[] = {"",
                                "not base64!",
                                Encrypted(R"({"money": 5, "stage": 40})").substr(0, 20),
                                RijndaelEncrypt(R"({"money": 5})", SaveKey("another device")),
                                Encrypted(R"({"money": )"),
                                Encrypted("[5]")};
  for (std::size_t i = 0; i < std::size(broken); ++i) {
    device.folder.Write("data", broken[i]);
    // The copies are numbered from 1 in the order of the failures, hence i + 1, and the message
    // has to give the full path.
    EXPECT_THAT(ErrorsOf([&] { Load(); }),
                HasSubstr(fmt::format("{}.unreadable-{}", (device.DataFolder() / "data").string(), i + 1)));
    // Load has already written a new game by the time it returns, without waiting for a pause or
    // quit.
    EXPECT_EQ(SavedMoney(), 1000);
    EXPECT_THAT(Notices(), ElementsAre(fmt::format("unreadable data.unreadable-{}", i + 1)));
  }
  // Checked after all the rounds, so that a later copy that overwrote an earlier one would show.
  for (std::size_t i = 0; i < std::size(broken); ++i) {
    EXPECT_EQ(device.folder.Read(fmt::format("data.unreadable-{}", i + 1)), broken[i]);
  }
}

TEST_F(SaveTest, StopsRatherThanPlayOverASaveItCannotOpen) {
  // Writing a file inside "data" makes a folder of that name, which exists but cannot be read as a
  // save.
  device.folder.Write("data/inside", "kept");
  EXPECT_THAT([&] { Load(); }, testing::ThrowsMessage<engine::FatalError>(HasSubstr("data")));
  // After the failed Load, quitting must not even try to save: a try would fail on the folder and
  // print an error.
  EXPECT_EQ(ErrorsOf([&] { world.Quit(); }), "");
  EXPECT_EQ(device.folder.Read("data/inside"), "kept");
}

// A limit on the size of files stands in for the full disk. Half the size of the present save lets
// a write begin but not finish.
TEST_F(SaveTest, AFullDiskKeepsTheOldFileAndIsToldOfOnceUntilASaveSucceeds) {
  Load();
  const std::string before = File();
  save->playerInformation.money = 5;

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // The hard limit stays as it was, because an ordinary process may raise its soft limit again
  // only up to that.
  const rlimit cramped{before.size() / 2, usual.rlim_max};
  const auto crampedSave = [&] {
    // Going over the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
    // the write fails with an error instead, as on a full disk.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    const std::string errors = ErrorsOf([&] {
      setrlimit(RLIMIT_FSIZE, &cramped);
      save->Save();
      // The limit holds for the whole process, so it is lifted as soon as Save returns.
      setrlimit(RLIMIT_FSIZE, &usual);
    });
    std::signal(SIGXFSZ, handler);
    return errors;
  };

  EXPECT_THAT(crampedSave(), HasSubstr("could not be saved"));
  EXPECT_EQ(File(), before);
  // The half-written temporary file must be gone as well.
  EXPECT_FALSE(fs::exists(device.DataFolder() / "data.tmp"));
  // The second failure in a row adds no notice, so one is found below for the two of them.
  crampedSave();
  EXPECT_THAT(Notices(), ElementsAre("not saved "));

  save->Save();
  EXPECT_EQ(SavedMoney(), 5);
  EXPECT_THAT(Notices(), ElementsAre());
  // The successful save in between makes the next failure worth telling again.
  crampedSave();
  EXPECT_THAT(Notices(), ElementsAre("not saved "));
}

TEST_F(SaveTest, AFolderInThePlaceOfTheSaveIsLeftAloneAndToldOf) {
  Load();
  fs::remove(save->dataPath);
  device.folder.Write("data/inside", "kept");
  // Unlike Load, which stops the game when a folder is in the way, Save reports the failure and
  // lets play go on.
  EXPECT_THAT(ErrorsOf([&] { save->Save(); }), HasSubstr("could not be saved"));
  EXPECT_EQ(device.folder.Read("data/inside"), "kept");
  EXPECT_THAT(Notices(), ElementsAre("not saved "));
}

TEST_F(SaveTest, ARepairedSaveIsCopiedAsItWasAndToldOf) {
  // The flag says whether a copy and a notice are expected. Some changes made on loading are no
  // repairs, because the game itself writes such files: an empty item in the bag is dropped, and
  // an elite record one entry short at stage 280 is filled up, both silently. Lists of a wrong
  // length do count, as with one card state, though empty ones in a new game do not.
  const std::pair<const char*, bool> cases[] = {
      {R"({"money": "lots", "gold": 250, "stage": 3, "BagItems": 5})", true},
      {R"({"stage": -3})", true},
      {R"({"lv": "high"})", true},
      {R"({"EliteRecord": [-1]})", true},
      {R"({"BagItems": [null]})", true},
      {R"({"BagItems": [{"Tp": 8, "Id": 1, "Level": 1, "CostGold": 0}]})", true},
      {R"({"EquipItems": [{"Tp": 2, "Id": 11, "Level": 2, "CostGold": 0}]})", true},
      {R"({"talentLvList": [1, 2, 3]})", true},
      {R"({"lastSignDay": 10})", true},
      {R"({"dialRewardTypes": [0, 2, 77, 0, 0, 0], "dialRewardNums": [20, 1, 5, 40, 1, 1]})", true},
      {R"({"ernieStates": [true]})", true},
      // As the game writes them.
      {R"({})", false},
      {R"({"stage": 280, "EliteRecord": [0]})", false},
      {R"({"BagItems": [{"Tp": 0, "Id": 0, "Level": 0, "CostGold": 0}]})", false},
      {R"({"dialRewardTypes": [0, 2, 1, 0, 0, 0], "dialRewardNums": [20, 1, 5, 40, 1, 1], "ernieStates": [
          false, true, false, false, false, false, false, false, false, false, false, false, false, false, false, false]})",
       false},
  };
  for (const auto& [patch, repaired] : cases) {
    // An empty folder makes the numbering of the copies start at 1 again.
    fs::remove_all(device.folder.Path());
    Json saved = SaveToJson(PlayerInformation::NewGame(kToday));
    // The patch changes a sound new game, so what it names is the sole cause of a repair. Arrays
    // are replaced whole, which is why a null inside one survives, while a null member would be
    // removed.
    saved.merge_patch(Json::parse(patch));
    const std::string file = Encrypted(saved.dump());
    device.folder.Write("data", file);
    Load();
    save->Save();
    // Reading a file that does not exist gives an empty string here, which is what a case without
    // repair expects.
    EXPECT_EQ(device.folder.Read("data.repaired-1"), repaired ? file : "") << patch;
    EXPECT_EQ(Notices(), repaired ? std::vector<std::string>{"repaired data.repaired-1"} : std::vector<std::string>{})
        << patch;
  }
  EXPECT_EQ(save->playerInformation.money, 1000);
}

TEST_F(SaveTest, ARepairedSaveIsNotReplacedUntilItsCopyIsMade) {
  const std::string file = Encrypted(R"({"money": "lots", "gold": 250, "stage": 3})");
  device.folder.Write("data", file);
  // A folder with the name of the copy's temporary file makes the copy fail.
  device.folder.Write("data.repaired-1.tmp/in the way", "");
  EXPECT_THAT(ErrorsOf([&] { Load(); }), HasSubstr("cannot be copied aside"));
  // The file on disk is still the sole original, so Save refuses to replace it. The player is told
  // that nothing was saved, but not of a repair, since there is no copy to name.
  EXPECT_THAT(ErrorsOf([&] { save->Save(); }), HasSubstr("could not be saved"));
  EXPECT_EQ(File(), file);
  EXPECT_THAT(Notices(), ElementsAre("not saved "));

  fs::remove_all(device.folder.Path() / "data.repaired-1.tmp");
  // With the way clear, the same Save first makes the copy that Load could not make and then
  // writes the repaired record.
  save->Save();
  EXPECT_EQ(device.folder.Read("data.repaired-1"), file);
  EXPECT_EQ(SaveToJson(Manager_Save::GetData(save->dataPath).value())["gold"], 250);
  EXPECT_THAT(Notices(), ElementsAre("repaired data.repaired-1"));
}

TEST_F(SaveTest, AKillDuringAWriteLeavesTheOldSaveOrTheNew) {
  Load();
  const std::string small = File();
  // 500 items make the file large, so that a write takes long enough to be hit, and easy to tell
  // from the small one.
  save->playerInformation.BagItems.assign(500, MakeItem({eItemType::Weapon, 1, 1}));
  save->Save();
  const std::string large = File();

  engine::Random random(1);
  int interrupted = 0;
  for (int round = 0; round < 300; ++round) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      // The parent's read below ends when both processes have closed this end of the pipe, so
      // closing it tells the parent that the child is running.
      close(started[1]);
      // The loop has no exit: the child goes on until it is killed. Starting at `round` makes even
      // rounds begin with the large text and odd ones with the small.
      for (int turn = round;; ++turn) platform::ReplaceFile(save->dataPath, turn % 2 ? small : large);
    }
    close(started[1]);
    char nothing = 0;
    // Returns 0, the end of the pipe, once the child has closed its end. Without this wait, many
    // kills could come before the first write.
    EXPECT_EQ(read(started[0], &nothing, 1), 0);
    close(started[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 1500)));
    kill(writer, SIGKILL);
    // Waits until the child is really gone, so that it cannot change the file during the check,
    // and leaves no zombie behind.
    waitpid(writer, nullptr, 0);

    const std::string left = File();
    ASSERT_TRUE(left == small || left == large) << "round " << round;
    // A temporary file left over shows that the kill came in the middle of a write. If that
    // happened in no round, the test would have shown nothing, hence the last check.
    interrupted += fs::exists(device.DataFolder() / "data.tmp");
  }
  EXPECT_GT(interrupted, 0);
}

/// What the rest of the game relies on in a loaded record.
void ExpectInShape(const PlayerInformation& record) {
  // INT_MAX / 100 is 21474836, so a stage below it can be multiplied by 100 and still fit an int.
  EXPECT_TRUE(record.stage >= 1 && record.stage < INT_MAX / 100 && record.money >= 0 && record.gold >= 0);
  EXPECT_TRUE(record.lastSignDay >= 1 && record.lastSignDay <= kSignDayCount);
  // More talents than the game knows are allowed, unlike the lists below, whose lengths must be
  // exact.
  EXPECT_GE(std::ssize(record.talentLvList), kTalentCount);
  EXPECT_EQ(std::ssize(record.dialRewardTypes), kDialPrizeCount);
  EXPECT_EQ(std::ssize(record.dialRewardNums), kDialPrizeCount);
  EXPECT_EQ(std::ssize(record.ernieStates), kErnieCardCount);
  EXPECT_TRUE(std::ranges::none_of(record.BagItems, IsEmpty));
  // An ASSERT, because the loop indexes all the slots and must not run over a shorter list.
  ASSERT_EQ(std::ssize(record.EquipItems), slot::kCount);
  for (int place = 0; place < slot::kCount; ++place) {
    const BagItemPtr& item = record.EquipItems[place];
    EXPECT_TRUE(IsEmpty(item) || (item->Tp == slot::kKinds[place] && item->Level >= 1));
  }
}

void MutateBytes(std::string& bytes, engine::Random& random) {
  // The upper bound of Range is excluded, so `at` is a valid index as long as the text is not
  // empty, which callers have to see to.
  const int at = random.Range(0, static_cast<int>(bytes.size()));
  switch (random.Range(0, 4)) {
    case 0: bytes.resize(at); break;
    case 1: bytes.erase(at, random.Range(1, 65)); break;
    // Repeats up to 64 bytes from the part before `at`, which can double members or brackets.
    case 2: bytes.insert(at, bytes.substr(random.Range(0, at), 64)); break;
    default: bytes[at] = static_cast<char>(random.Range(0, 256));
  }
}

void MutateValue(Json& json, engine::Random& random) {
  // Values at the edges of what members can hold, such as one below the smallest int and the
  // largest 64-bit number, besides wrong types and half-filled objects.
  static const Json kOddities = Json::parse(R"([null, true, -1, 0, 7, 0.5, 2147483647, -2147483649, 1e300, -1e300,
      18446744073709551615, "", "nan", "12", [], [[]], [null, -5, {}], {}, {"Tp": 1, "Level": -9}, {"year": "x"}])");
  // A plain value cannot be entered, and an empty container has no member to pick, so both are
  // replaced as a whole. This also ends the recursion.
  if (json.empty() || !json.is_structured()) {
    json = random.Pick(kOddities);
    return;
  }
  const auto member = std::next(json.begin(), random.Range(0, static_cast<int>(json.size())));
  // Of four equal chances, one removes the member, one replaces it and two go a level deeper.
  if (const int choice = random.Range(0, 4); choice == 0) {
    json.erase(member);
  } else if (choice == 1) {
    *member = random.Pick(kOddities);
  } else {
    MutateValue(*member, random);
  }
}

TEST_F(SaveTest, MutatedSavesAreRepairedOrRefused) {
  const Json sound = Load();
  const std::string text = sound.dump();
  const std::string file = Encrypted(text);
  const std::string key = SaveKey(device.identifier);
  engine::Random random(1);

  for (int round = 0; round < 4500 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    enum Layer { kFile, kText, kValues };
    // The rounds take turns, 1500 for each layer: bytes of the encrypted file, bytes of the JSON
    // text, and values inside valid JSON.
    const auto layer = static_cast<Layer>(round % 3);
    std::string mutant = layer == kFile ? file : text;
    if (layer == kValues) {
      Json json = sound;
      // The record has far more than 12 members and a step removes at most one, so the outermost
      // value remains an object.
      for (int i = 0; i < 12; ++i) MutateValue(json, random);
      mutant = json.dump();
    } else {
      MutateBytes(mutant, random);
    }
    // Damage to the text or the values is encrypted afterwards, so that it gets through decryption
    // and reaches the reader of the JSON.
    if (layer != kFile) mutant = Encrypted(mutant);

    std::optional<PlayerInformation> record = DeserializeObject(RijndaelDecrypt(mutant, key).value_or(""));
    // Damaged bytes may be refused, but valid JSON with odd values must give a record.
    ASSERT_TRUE(record || layer != kValues);
    if (!record) continue;
    record->Repair(kToday);
    ExpectInShape(*record);
    // Once repaired, a record comes back from the next save unchanged, and is not taken for one to repair again.
    const std::string repaired = SerializeObject(*record);
    bool salvaged = false;
    record = DeserializeObject(repaired, &salvaged);
    EXPECT_FALSE(record.value().Repair(kToday) || salvaged) << repaired;
    EXPECT_EQ(SerializeObject(*record), repaired);
  }
}

TEST_F(SaveTest, EndlessNestingIsIgnored) {
  // Handling 200,000 levels by recursion could exhaust the stack. The members after the nest must
  // still be read.
  const std::string nest = std::string(200'000, '[') + std::string(200'000, ']');
  EXPECT_EQ(DeserializeObject(R"({"BagItems": )" + nest + R"(, "gold": 3, "money": 4})").value().money, 4);
}

/// A list of lists that many deep, around `inside`.
std::string Nested(int depth, const std::string& inside) {
  // Nested(2, "7") gives "[[7]]".
  return std::string(depth, '[') + inside + std::string(depth, ']');
}

TEST_F(SaveTest, MembersOfALaterVersionAreWrittenBackAfterTheOthersAsTheyCame) {
  Load();
  save->Save();
  // The text of a new game after one load and save. The second pass below must reproduce it byte
  // for byte.
  const std::string game = RijndaelDecrypt(File(), SaveKey(device.identifier)).value();
  Load();
  save->Save();
  EXPECT_EQ(RijndaelDecrypt(File(), SaveKey(device.identifier)), game);

  // 100 levels are within the depth that is kept, and the "1e400" is a string, which must not be
  // taken for a number out of range.
  const std::string pets = R"("Pets":[{"name":"Rex","tricks":)" + Nested(100, R"({"sit":-2.5,"x":"1e400"})") + "}]";
  const std::string pass = R"("SeasonPass":{"tier":3,"ends":{"year":2028}})";
  // The game's members in another order, with the later ones before, between and after them.
  Json known = Json::parse(game);
  std::string file = "{" + pass + R"(,"RemoveAds":true,)";
  known.erase("RemoveAds");
  // Leaves out the opening brace, since `file` already has one, and keeps the closing one, before
  // which the next line inserts the pets.
  file += known.dump().substr(1, std::string::npos);
  file.insert(file.size() - 1, "," + pets);
  device.folder.Write("data", Encrypted(file));
  EXPECT_EQ(ErrorsOf([&] { Load(); }), "");
  save->Save();

  const std::string written = RijndaelDecrypt(File(), SaveKey(device.identifier)).value();
  std::string expected = game;
  // 17 is the length of the text replaced: 11 for the quoted name, 1 for the colon and 5 for
  // false.
  expected.replace(expected.find(R"("RemoveAds":false)"), 17, R"("RemoveAds":true)");
  // The unknown members go after the known ones but keep their own order: the pass, which opened
  // the file, comes before the pets.
  expected.insert(expected.size() - 1, "," + pass + "," + pets);
  EXPECT_EQ(written, expected);
  EXPECT_EQ(SaveToJson(save->playerInformation).dump(), expected);
  EXPECT_FALSE(fs::exists(device.DataFolder() / "data.repaired-1"));
  EXPECT_THAT(Notices(), ElementsAre());
}

TEST_F(SaveTest, MembersOfALaterVersionInsideItemsDatesAndStepsAreWrittenBackInTheirPlace) {
  Load();
  save->Save();
  Json file = Json::parse(RijndaelDecrypt(File(), SaveKey(device.identifier)).value());
  // A new member goes to the end of its object, which is also where the save writes it, so the
  // whole texts can be compared below.
  file["BagItems"][0]["Enchant"] = 5;
  file["EquipItems"][0]["Gems"] = {1, 2};
  file["lastSignDate"]["hour"] = 3;
  file["GuideData"] = Json::parse(R"([{"ID": 1, "IsOver": true, "seen": {"at": "menu"}}])");
  device.folder.Write("data", Encrypted(file.dump()));
  Load();
  save->Save();
  EXPECT_EQ(RijndaelDecrypt(File(), SaveKey(device.identifier)), file.dump());
  EXPECT_FALSE(fs::exists(device.DataFolder() / "data.repaired-1"));
  EXPECT_THAT(Notices(), ElementsAre());
  // What the game knows of a day or an item is what it compares.
  const PlayerInformation& record = save->playerInformation;
  EXPECT_EQ(record.lastSignDate, (LastDate{kToday.year, kToday.month, kToday.day - 1}));
  EXPECT_EQ(*record.BagItems[0], (BagItem{eItemType::UAV, 16, 1}));
}

TEST_F(SaveTest, AValueNestedBeyondWhatIsKeptIsARepair) {
  const std::string file = Encrypted(R"({"gold": 3, "Pets": )" + Nested(300, "7") + "}");
  device.folder.Write("data", file);
  EXPECT_EQ(Load()["gold"], 3);
  save->Save();
  EXPECT_EQ(device.folder.Read("data.repaired-1"), file);
  EXPECT_THAT(Notices(), ElementsAre("repaired data.repaired-1"));
  // 255 levels are left and the innermost list is empty: the deeper ones and the 7 are lost, which
  // is why the original was copied first.
  EXPECT_EQ(Load()["Pets"].dump(), Nested(255, ""));
}

TEST_F(SaveTest, ANumberBeyondADoubleIsAValueOutOfRange) {
  // The same excess as 1e400, but written as an integer of 401 digits without an exponent.
  const std::string huge = "1" + std::string(400, '0');
  std::string many = "[";
  for (int i = 0; i < 200'000; ++i) many += "-1e400,";
  // The last comma becomes the closing bracket, so the list is valid JSON.
  many.back() = ']';
  // The JSON library reports a number beyond the double's range as an error, yet here it must be
  // brought to the nearest limit: the largest int for money, 100000 for lv, the lowest float for
  // Diffculty. Losing digits is a change too: 9007199254740993 is 2^53 + 1, which no double holds,
  // and becomes 9007199254740992.
  const std::pair<std::string, const char*> cases[] = {
      {R"("money": 1e400, "gold": 250)", R"({"money": 2147483647, "gold": 250})"},
      {R"("money": -1E+400, "lv": 1e400, "Diffculty": -1e400)",
       R"({"money": 0, "lv": 100000, "Diffculty": -3.4028235e38})"},
      {R"("gold": )" + huge + R"(, "EliteRecord": [-)" + huge + "]", R"({"gold": 2147483647, "EliteRecord": [0]})"},
      {R"("Pets": [1e400, "1e400"])", R"({"Pets": [1.7976931348623157e308, "1e400"]})"},
      {R"("Pets": )" + many + R"(, "gold": 5)", R"({"gold": 5})"},
      // Beyond the double's range on the small side is 0, and more digits than it holds are lost: the value changes.
      {R"("Diffculty": 1e-400)", R"({"Diffculty": 0})"},
      {R"("Future": {"v": 123456789012345678901234567890})", R"({"Future": {"v": 1.2345678901234568e29}})"},
      {R"("Future": [0.1234567890123456789])", R"({"Future": [0.12345678901234568]})"},
      {R"("Future": [9007199254740993.0])", R"({"Future": [9007199254740992.0]})"},
      {R"("Future": [0.5e-9223372036854775808])", R"({"Future": [0.0]})"},
      // In range: a string that looks like a number is a string, and a number that is written otherwise keeps its
      // value.
      {R"("Country": "1e400 \" 1e400", "DeepLinkUri": "-1e400", "Future": [1.10, 1e2, -0.0, 0.1, 25E-4, 1e308, 1e23])",
       R"({"Country": "1e400 \" 1e400", "DeepLinkUri": "-1e400", "Future": [1.1, 100.0, -0.0, 0.1, 0.0025, 1e308, 1e23]})"},
  };
  const std::string game = SerializeObject(PlayerInformation::NewGame(kToday));
  for (const auto& [members, loaded] : cases) {
    // Cut short because the longest case has about 1.4 million characters.
    SCOPED_TRACE(members.substr(0, 80));
    fs::remove_all(device.folder.Path());
    // The later of two members of a name counts.
    const std::string file = Encrypted(game.substr(0, game.size() - 1) + ", " + members + "}");
    device.folder.Write("data", file);
    Json record = Load();
    save->Save();
    const Json expected = Json::parse(loaded);
    for (const auto& [name, value] : expected.items()) EXPECT_EQ(record[name], value) << name;
    // Recognizes the one case whose numbers all keep their values, for which neither a copy nor a
    // notice may appear.
    const bool inRange = members.starts_with(R"("Country")");
    EXPECT_EQ(device.folder.Read("data.repaired-1"), inRange ? "" : file);
    EXPECT_EQ(Notices().size(), inRange ? 0 : 1);
  }
}

TEST_F(SaveTest, BoxedItemsJoinTheBagWhichSortsStably) {
  Load();
  WeaponData row;
  row.ItemType = eItemType::Helmet;
  row.ID = 11;
  std::set<int> levels;
  // Boxes draw the level at random, here 3 to 7 for a given level of 1. 200 draws make it very
  // unlikely that one of the five is missing. With false, as below, the level is taken as given.
  for (int i = 0; i < 200; ++i) levels.insert(Manager_Save::GetEquipInfo(row, 1, true)->Level);
  EXPECT_THAT(levels, ElementsAre(3, 4, 5, 6, 7));

  const std::vector<BagItemPtr> drones = save->playerInformation.BagItems;
  const BagItemPtr first = save->AddEquipToBag(row, 9, false);
  // Neither no item nor an empty one may take a place in the bag, which is why four items are
  // expected at the end.
  save->AddEquipToBag(nullptr);
  save->AddEquipToBag(MakeItem({}));
  const BagItemPtr second = save->AddEquipToBag(row, 2, false);
  save->SortBag();
  EXPECT_EQ(*first, (BagItem{eItemType::Helmet, 11, 9, 0}));
  // The helmets come before the drones, and those of one kind stay in the order in which they were
  // added.
  EXPECT_THAT(save->playerInformation.BagItems, ElementsAre(first, second, drones[0], drones[1]));
}

}  // namespace
}  // namespace game
