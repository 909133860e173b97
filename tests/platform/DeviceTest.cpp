/*
 * Checks what the desktop platform layer tells the game about its machine: a stable identifier,
 * the settings, the language and which addresses may be opened. The fixture's temporary folder
 * plays both the data folder and the place of the system's machine-id file. State that must
 * outlast a run therefore lies in that folder, and a second call on the same folder stands for a
 * later start of the game.
 */
#include <gmock/gmock.h>

#include "engine/scene/Journal.h"
#include "engine/scene/World.h"
#include "platform/DesktopDevice.h"
#include "platform/Identity.h"
#include "support/Paths.h"

namespace platform {
namespace {

using testing::MatchesRegex;

class DeviceTest : public testing::Test {
 protected:
  // Overwrites the one config.json in the fixture's folder, so a device has to be built from the
  // returned options before the next call replaces the settings.
  LaunchOptions With(const std::string& settings, const std::string& locale = "en") const {
    folder.Write("config.json", settings);
    return {.dataFolder = folder.Path(), .settingsFile = folder.Path() / "config.json", .locale = locale};
  }

  support::TempFolder folder;
};

TEST_F(DeviceTest, TheIdentifierOfAMachineNeverChanges) {
  // Saves are locked with it. The digits are HMAC-SHA-256, as `openssl dgst -hmac` gives them.
  folder.Write("machine-id", "0123456789abcdef0123456789abcdef\n");
  // The 32 digits are half of the 64 that HMAC-SHA-256 yields.
  EXPECT_EQ(MachineIdentifier(folder.Path(), folder.Path() / "machine-id").identifier,
            "ae62fc4154120beb9293933487d9fb2e");
}

TEST_F(DeviceTest, AMachineWithoutAnIdKeepsItsRandomOneEvenAfterGettingAnId) {
  // systemd keeps this word in the file until a real id has been set, so it must not be hashed as
  // if it were one.
  folder.Write("machine-id", "uninitialized\n");
  const std::string first = MachineIdentifier(folder.Path(), folder.Path() / "machine-id").identifier;
  EXPECT_THAT(first, MatchesRegex("[0-9a-f]{32}"));
  // Another data folder with the same unusable file has to give another id, which shows that the
  // id is drawn at random and not derived from the word. The temporary folder lives until the end
  // of the full expression.
  EXPECT_NE(MachineIdentifier(support::TempFolder().Path(), folder.Path() / "machine-id").identifier, first);
  folder.Write("machine-id", "0123456789abcdef0123456789abcdef\n");
  // The kept id wins over the real one that has turned up since; otherwise saves locked with the
  // first would no longer open.
  EXPECT_EQ(MachineIdentifier(folder.Path(), folder.Path() / "machine-id").identifier, first);
}

TEST_F(DeviceTest, AKeptIdIsForItsOwnerOnlyLikeTheSave) {
  namespace fs = std::filesystem;
  constexpr fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
  folder.Write("machine-id", "uninitialized\n");
  const std::string id = MachineIdentifier(folder.Path(), folder.Path() / "machine-id").identifier;
  EXPECT_EQ(fs::status(folder.Path() / "device-id").permissions(), kOwnerOnly);

  // One kept by an earlier version was readable by everyone.
  fs::permissions(folder.Path() / "device-id", fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
  // Reading the kept id narrows its permissions again, without drawing a new id.
  EXPECT_EQ(MachineIdentifier(folder.Path(), folder.Path() / "machine-id").identifier, id);
  EXPECT_EQ(fs::status(folder.Path() / "device-id").permissions(), kOwnerOnly);
  EXPECT_EQ(folder.Read("device-id"), id + "\n");
}

TEST_F(DeviceTest, TheSettingsReachTheGame) {
  const DesktopDevice device(With(R"({"device_id": "mine", "event_host": "localhost:8443", "ads": "none"})"));
  EXPECT_EQ(device.Identifier(), "mine");
  EXPECT_THAT(device.AdvertisingIdentifier(), MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_EQ(device.GetSettings().eventHost, "localhost:8443");
  // A host that the settings leave out comes back empty and is no error.
  EXPECT_EQ(device.GetSettings().countryHost, "");
  EXPECT_FALSE(device.GetSettings().houseAds);
}

TEST_F(DeviceTest, TellsTheKindsOfChineseApart) {
  using enum SystemLanguage;
  // A bare zh names no script, so it stays the general kind. In a list parted by colons the first
  // entry decides, which makes en_GB:zh_CN English.
  const std::pair<const char*, SystemLanguage> cases[] = {{"zh", Chinese},
                                                          {"zh_CN.UTF-8", ChineseSimplified},
                                                          {"zh_TW.UTF-8", ChineseTraditional},
                                                          {"en_GB:zh_CN", English},
                                                          {"de_DE@euro", Other}};
  for (const auto& [locale, language] : cases)
    EXPECT_EQ(DesktopDevice(With("{}", locale)).Language(), language) << locale;
}

TEST_F(DeviceTest, OpensOnlyHttpsAddresses) {
  engine::Journal journal;
  engine::World world;
  world.Provide<engine::Journal>(journal);
  DesktopDevice device(With("{}"));
  for (const char* address :
       {"file:///etc/passwd", "--help", "http://a.example", "https://a.example --x", "https://a.example/?id=b"}) {
    device.OpenAddress(address);
  }
  // Four of the five are refused: a file, something that reads like a command-line option, plain
  // http, and an https address with a space and an option behind it. The assertion ends the test
  // here if the count is wrong, as the next line indexes the first entry.
  ASSERT_EQ(journal.entries.size(), 1u);
  EXPECT_EQ(journal.entries[0].name, "https://a.example/?id=b");
}

}  // namespace
}  // namespace platform
