#include <fmt/core.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "core/framework/EventCenter.h"
#include "core/manager/Manager_Medium.h"
#include "core/save/SaveFormat.h"
#include "engine/base/Format.h"
#include "support/GameTest.h"
#include "support/Process.h"

namespace {

namespace fs = std::filesystem;
using game::public_text::kNotEnoughMoney;
using game::public_text::kNotSaved;
using game::public_text::kRepairedSave;
using game::public_text::kUnreadableSave;
using support::Json;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr const char* kDeviceId = "0123456789abcdef0123456789abcdef";
const std::string kSettings = fmt::format(R"({{"device_id": "{}"}})", kDeviceId);

/// A public text in each language, as the game's table has it.
std::string PublicText(int position, const std::string& language) {
  const Json data = Json::parse(std::ifstream(support::SourcePath("assets/Data.json")));
  int found = 0;
  for (const Json& row : data["languageDatas"]) {
    if (row["Panel"] == "Public" && found++ == position) return row[language];
  }
  throw std::logic_error("no such text");
}

/// The notice that an answer of `ui` shows, or nothing.
std::string NoticeIn(const Json& answer) {
  for (const Json& control : answer["controls"]) {
    if (control["path"].get<std::string>().ends_with("/text_noticecontent")) return control.value("text", "");
  }
  return "";
}

/// The top bar's notices that the answers of `ui` among them show: a notice that stays up through several looks counts
/// once, and one that comes back counts again.
std::vector<std::string> NoticesIn(const std::vector<Json>& answers) {
  std::vector<std::string> shown;
  for (const Json& answer : answers) {
    if (!answer.contains("controls")) continue;
    if (const std::string notice = NoticeIn(answer); shown.empty() || shown.back() != notice) shown.push_back(notice);
  }
  std::erase(shown, "");
  return shown;
}

/// The two languages, by the locale that chooses each and the column of the table.
const std::pair<const char*, const char*> kLanguages[] = {{"en_US", "English"}, {"zh_CN", "Chinese"}};

class SaveNoticeTest : public support::GameTest {
 protected:
  void Plant(const std::string& bytes) const { dataFolder.Write("data", bytes); }
  static std::string Encrypted(const std::string& text) {
    return game::RijndaelEncrypt(text, game::SaveKey(kDeviceId));
  }

  /// The text of a notice that names a file in the data folder, as the player is shown it.
  std::string Told(int text, const std::string& language, const std::string& keptAs) const {
    std::string path = (dataFolder.Path() / keptAs).string();
    // As a player knows the home folder.
    if (const char* home = std::getenv("HOME"); home && path.starts_with(std::string(home) + "/")) {
      path = "~" + path.substr(std::strlen(home));
    }
    return engine::Format(PublicText(text, language), path);
  }

  /// The notices that show in that many seconds from now.
  std::vector<std::string> Watch(double seconds) {
    std::vector<Json> looks;
    for (double waited = 0; waited < seconds; waited += kLookSeconds) {
      looks.push_back(Do("ui"));
      Do(fmt::format("wait {}", kLookSeconds));
    }
    return NoticesIn(looks);
  }

  static constexpr double kLookSeconds = 0.5;
};

TEST_F(SaveNoticeTest, ASaveSetAsideOrRepairedIsToldOfOnceWhereverTheGameBegins) {
  struct Case {
    const char* name;
    std::string file;
    const char* keptAs;
    int text;
    const char* firstPanel;
  };
  const Case cases[] = {
      {"undecodable", "not a save", "data.unreadable-1", kUnreadableSave, "UIBattlePanel"},
      {"from another device", game::RijndaelEncrypt(R"({"money": 5})", game::SaveKey("another device")),
       "data.unreadable-1", kUnreadableSave, "UIBattlePanel"},
      {"repaired, in the first battle", Encrypted(R"({"money": "lots", "gold": 250, "stage": 3, "BagItems": 5})"),
       "data.repaired-1", kRepairedSave, "UIBattlePanel"},
      {"repaired, in the menu",
       Encrypted(R"({"EnterGame": true, "isGuideOver": true, "stage": 2, "lv": -4, "gold": 250})"), "data.repaired-1",
       kRepairedSave, "UIMainPanel"},
  };
  for (const auto& [locale, language] : kLanguages) {
    for (const Case& scenario : cases) {
      SCOPED_TRACE(fmt::format("{}, {}", scenario.name, language));
      Kill();
      fs::remove_all(dataFolder.Path());
      Plant(scenario.file);
      Launch({.settings = kSettings, .locale = locale});
      Do(fmt::format("until {} 5", scenario.firstPanel));
      const std::string told = Told(scenario.text, language, scenario.keptAs);
      EXPECT_THAT(Watch(7), ElementsAre(told));
      EXPECT_EQ(dataFolder.Read(scenario.keptAs), scenario.file);

      Relaunch();
      EXPECT_THAT(Watch(4), ElementsAre());
    }
  }
}

TEST_F(SaveNoticeTest, ASaveNoticeThatAnotherCutsShortIsShownAgainAfterIt) {
  Plant(Encrypted(R"({"EnterGame": true, "isGuideOver": true, "lv": -4})"));
  Launch({.settings = kSettings});
  Do("until UIMainPanel 5");
  const std::string told = Told(kRepairedSave, "English", "data.repaired-1");
  EXPECT_THAT(Watch(2), ElementsAre(told));
  game::ShowNotice("Not enough gems", 1);
  EXPECT_THAT(Watch(11), ElementsAre("Not enough gems", told));
  EXPECT_THAT(Watch(6), ElementsAre());
}

TEST_F(SaveNoticeTest, ASaveNoticeTakesANewLanguageAtOnce) {
  struct Case {
    const char* locale;
    const char* from;
    const char* option;
    const char* to;
    const char* caption;
  };
  const Case cases[] = {{"en_US", "English", "Option0", "Chinese", "提示"},
                        {"zh_CN", "Chinese", "Option1", "English", "Notice"}};
  for (const Case& scenario : cases) {
    SCOPED_TRACE(scenario.from);
    Kill();
    fs::remove_all(dataFolder.Path());
    Plant(Encrypted(R"({"EnterGame": true, "isGuideOver": true, "lv": -4})"));
    Launch({.settings = kSettings, .locale = scenario.locale});
    Do({"until UIMainPanel 5", "wait 1", "tap _tog_Setting", "wait 0.3"});
    EXPECT_EQ(TextOf("text_noticecontent"), Told(kRepairedSave, scenario.from, "data.repaired-1"));
    Do({"tap btn_language", "wait 0.3"});
    Do("tap " + std::string(scenario.option));
    EXPECT_TRUE(Sees("text_noticecontent"));
    EXPECT_EQ(TextOf("text_noticecontent"), Told(kRepairedSave, scenario.to, "data.repaired-1"));
    EXPECT_EQ(TextOf("cg_noticepanel/text_notice"), scenario.caption);
  }
}

TEST_F(SaveNoticeTest, InABattleASaveNoticeStandsClearOfTheProgressBarAndItsMarkers) {
  using Box = std::array<float, 4>;
  const auto meet = [](const Box& a, const Box& b) {
    return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
  };
  Plant(Encrypted(R"({"money": "lots", "gold": 250, "stage": 3, "BagItems": 5})"));
  Launch({.settings = kSettings});
  Do("until UIBattlePanel 5");
  int looked = 0;
  for (double waited = 0; waited < 5; waited += kLookSeconds) {
    Do(fmt::format("wait {}", kLookSeconds));
    std::vector<std::pair<std::string, Box>> banner, progress;
    const Json look = Do("ui");
    for (const Json& control : look["controls"]) {
      const std::string path = control["path"];
      if (path.find("/cg_noticepanel/") != std::string::npos) banner.emplace_back(path, control["rect"].get<Box>());
      if (path.find("/progressSlider") != std::string::npos) progress.emplace_back(path, control["rect"].get<Box>());
    }
    if (banner.empty()) continue;
    ++looked;
    ASSERT_FALSE(progress.empty());
    std::vector<std::string> covered;
    for (const auto& [part, box] : banner) {
      for (const auto& [bar, kept] : progress) {
        if (meet(box, kept)) covered.push_back(part + " covers " + bar);
      }
    }
    EXPECT_THAT(covered, testing::IsEmpty()) << "after " << waited << " s";
  }
  EXPECT_GT(looked, 4);
}

/// The driver program in a data folder of its own file system, which the test makes read-only or fills up. Where this
/// machine refuses a test a file system, a folder in the place where the new save is written stops it just the same.
class SaveTroubleTest : public testing::Test {
 protected:
  enum class Trouble { ReadOnly, Full };

  /// Launches on an old save with that trouble, runs the commands, and answers what the driver answered. A command
  /// `mend` is not the driver's: once the driver has answered all before it, the trouble goes.
  std::vector<Json> Run(Trouble trouble, const std::string& locale, const std::string& commands) {
    const std::string drive =
        fmt::format("'{}' --config '{}' --data-dir '{}' --locale {}", support::Program("grimvale-drive"),
                    (outside.Path() / "config.json").string(), mountPoint.string(), locale);
    const bool readOnly = trouble == Trouble::ReadOnly;
    const char* spoil =
        readOnly ? "mount -o remount,ro \"$1\"" : "dd if=/dev/zero of=\"$1/filler\" bs=4096 2>/dev/null || true";
    const char* mend = readOnly ? "mount -o remount,rw \"$1\"" : "rm \"$1/filler\"";
    std::string script = fmt::format(
        R"script(set -e
        rm -rf "$1" && mkdir "$1"
        {2}
        {0} --save '{{"EnterGame": true, "isGuideOver": true, "gold": 77, "money": 0}}' </dev/null >/dev/null
        cp "$1/data" "$2/before"
        {1}
        rm -f "$2/commands" && mkfifo "$2/commands"
        {0} <"$2/commands" >"$2/answers" &
        exec 3>"$2/commands"
        sent=0
        while IFS= read -r command; do
          if [ "$command" = mend ]; then
            until [ "$(wc -l <"$2/answers")" -ge $sent ]; do sleep 0.01; done
            {3}
          else
            echo "$command" >&3
            sent=$((sent + 1))
          fi
        done
        exec 3>&-
        set +e
        wait $!
        status=$?
        cp "$1/data" "$2/after"
        cat "$2/answers"
        exit $status)script",
        drive, MountingWorks() ? spoil : "mkdir -p \"$1/data.tmp/in the way\"",
        MountingWorks() ? "mount -t tmpfs -o size=256k tmpfs \"$1\"" : "",
        MountingWorks() ? mend : "rm -r \"$1/data.tmp\"");
    std::vector<std::string> command{"sh", "-c", script, "sh", mountPoint.string(), outside.Path().string()};
    if (MountingWorks()) command.insert(command.begin(), {"unshare", "-m"});

    support::Process driver(command, commands);
    // Unless the trouble has gone by then, the save at the quit fails as well.
    const bool mended = commands.starts_with("mend\n") || commands.find("\nmend\n") != std::string::npos;
    EXPECT_EQ(driver.Wait(), mended ? 0 : 1) << driver.Errors();
    EXPECT_THAT(driver.Errors(), testing::HasSubstr("could not be saved"));
    std::vector<Json> answers;
    std::istringstream lines(driver.Output());
    for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
    return answers;
  }

  /// Two notices, in English.
  const std::string notSaved = PublicText(kNotSaved, "English");
  const std::string tooPoor = PublicText(kNotEnoughMoney, "English");

  /// The old save, as it was before the trouble and after the run.
  std::string Before() const { return outside.Read("before"); }
  std::string After() const { return outside.Read("after"); }

  SaveTroubleTest() {
    outside.Write("config.json", kSettings);
    create_directories(mountPoint);
  }

 private:
  /// As root, in a mount namespace of the test's own, so that nothing is left mounted whatever becomes of the test.
  bool MountingWorks() const {
    static const bool works = [&] {
      support::Process probe({"unshare", "-m", "mount", "-t", "tmpfs", "tmpfs", mountPoint.string()});
      if (probe.Wait() == 0) return true;
      std::fprintf(stderr, "No file system can be mounted here (%s); a folder stands in the way of the save instead.\n",
                   probe.Errors().c_str());
      return false;
    }();
    return works;
  }

  support::TempFolder outside;
  fs::path mountPoint = outside.Path() / "data";
};

TEST_F(SaveTroubleTest, ASaveThatCannotBeWrittenIsToldOfOnceAndKeepsTheOldFile) {
  const std::string menu = "until UIMainPanel 5\nwait 1\n";
  const std::string saveAndLook = "pause\nresume\nwait 0.5\nui\n";
  const std::string twice = saveAndLook + "wait 4\n" + saveAndLook;
  const std::pair<Trouble, std::string> cases[] = {
      {Trouble::ReadOnly, menu + twice},
      {Trouble::Full, menu + "tap Btn_start\nuntil UIBattlePanel 5\n" + twice},
  };
  for (const auto& [trouble, play] : cases) {
    for (const auto& [locale, language] : kLanguages) {
      SCOPED_TRACE(fmt::format("{}, {}", trouble == Trouble::ReadOnly ? "read-only" : "full", language));
      EXPECT_THAT(NoticesIn(Run(trouble, locale, play + "quit\n")), ElementsAre(PublicText(kNotSaved, language)));
      EXPECT_EQ(After(), Before());
      EXPECT_FALSE(Before().empty());
    }
  }
}

/// Driver commands that look at the screen every quarter of a second for that long.
std::string Looks(double seconds) {
  std::string looks;
  for (double waited = 0; waited < seconds; waited += 0.25) looks += "ui\nwait 0.25\n";
  return looks;
}

/// The answers to `commands` at the end of what answered `all`.
std::vector<Json> AnswersTo(const std::string& commands, const std::vector<Json>& all) {
  std::istringstream lines(commands);
  std::ptrdiff_t count = 0;
  for (std::string line; std::getline(lines, line);) count += line != "mend";
  return {all.end() - std::min<std::ptrdiff_t>(count, std::ssize(all)), all.end()};
}

const std::string kMenu = "until UIMainPanel 5\nwait 1\n";
const std::string kFail = "pause\nresume\n";
const std::string kSucceed = "mend\npause\nresume\n";
/// The talent panel's draw, which the player cannot afford: a notice of a second.
const std::string kTooPoor = "tap _tog_Skill\nwait 0.3\ntap btn_Upgrade\n";

TEST_F(SaveTroubleTest, ASaveThatSucceedsWithdrawsTheNoticeOfTheOneThatFailed) {
  struct Case {
    const char* name;
    std::string before;
    std::vector<std::string> shownBefore, shownAfter;
  };
  const Case cases[] = {
      {"on the banner", kMenu + kFail + "wait 1\n" + Looks(1), {notSaved}, {}},
      {"waiting behind another", kMenu + kTooPoor + kFail + "wait 0.3\nui\n", {tooPoor}, {tooPoor}},
  };
  const std::string after = kSucceed + "wait 0.15\n" + Looks(4) + "quit\n";
  for (const Trouble trouble : {Trouble::ReadOnly, Trouble::Full}) {
    for (const Case& scenario : cases) {
      SCOPED_TRACE(fmt::format("{}, {}", scenario.name, trouble == Trouble::ReadOnly ? "read-only" : "full"));
      const std::vector<Json> answers = Run(trouble, "en_US", scenario.before + after);
      const std::vector<Json> late = AnswersTo(after, answers);
      EXPECT_THAT(NoticesIn({answers.begin(), answers.end() - std::ssize(late)}),
                  ElementsAreArray(scenario.shownBefore));
      EXPECT_THAT(NoticesIn(late), ElementsAreArray(scenario.shownAfter));
    }
  }
}

TEST_F(SaveTroubleTest, ANoticeThatComesWhileAFailedSaveIsToldOfGetsItsFullTime) {
  struct Case {
    const char* name;
    std::string meanwhile;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"and the saves still fail", "", {notSaved, tooPoor, notSaved}},
      {"and a save succeeds meanwhile", kSucceed, {notSaved, tooPoor}},
  };
  for (const Case& scenario : cases) {
    SCOPED_TRACE(scenario.name);
    // The failed save's notice would have closed 3.2 s after it opened.
    const std::string late = "wait 0.8\nui\n" + Looks(5) + "quit\n";
    const std::vector<Json> answers =
        Run(Trouble::Full, "en_US", kMenu + kFail + Looks(2.5) + kTooPoor + scenario.meanwhile + late);
    EXPECT_EQ(NoticeIn(AnswersTo(late, answers).at(1)), tooPoor);
    EXPECT_THAT(NoticesIn(answers), ElementsAreArray(scenario.shown));
  }
}

}  // namespace
