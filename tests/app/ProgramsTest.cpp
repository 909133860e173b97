/*
 * Starts the game and its driver as separate processes and judges them by exit status, output,
 * error stream and the files they leave. Command builds a command line whose folders all lie in
 * the test's temporary folder, ExpectRefusal covers starts that must fail, and Drive feeds a
 * script to the driver and parses its answers. The folder lasts for a whole test, so a save that
 * one process leaves is there for the next, and several tests rest on that. Tests of the real
 * window click in a virtual display and end the game by signal.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include <sys/stat.h>

#include "platform/FolderLock.h"
#include "platform/SafeFile.h"
#include "support/Paths.h"
#include "support/Process.h"

namespace {

using nlohmann::json;
using support::Process;
using support::Program;
using testing::HasSubstr;
using Words = std::vector<std::string>;

/// The two programs as a player or a script meets them, kept away from the real save, settings and speakers.
class ProgramsTest : public testing::Test {
 protected:
  // The -C makes the temporary folder the working directory, so relative names such as "overlay"
  // or a screenshot's lead there. The save goes to grimvale/data in it and the settings are read
  // from config/grimvale/config.json. With the two display variables unset, the caller's Wayland
  // session or choice of video driver does not decide where the window opens.
  Words Command(const std::string& program, const Words& arguments) const {
    const std::string home = folder.Path();
    Words command{"env",
                  "-C",
                  home,
                  "-u",
                  "WAYLAND_DISPLAY",
                  "-u",
                  "SDL_VIDEODRIVER",
                  "XDG_DATA_HOME=" + home,
                  "XDG_CONFIG_HOME=" + home + "/config",
                  "ALSOFT_DRIVERS=null",
                  Program(program)};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
  }

  // The message has to be exactly one line, so a second line of any kind fails the check even if
  // the mention is there.
  static void ExpectRefusal(const Words& command, const std::string& mention) {
    Process process(command, "wait 1\n");
    EXPECT_EQ(process.Wait(), 1) << mention;
    EXPECT_THAT(process.Errors(), HasSubstr(mention));
    EXPECT_EQ(std::ranges::count(process.Errors(), '\n'), 1) << process.Errors();
  }

  // For scripts after which the driver exits with 0. An answer that is not JSON throws out of the
  // parser and fails the test.
  std::vector<json> Drive(const Words& arguments, const std::string& input) const {
    Process driver(Command("grimvale-drive", arguments), input);
    EXPECT_EQ(driver.Wait(), 0) << driver.Errors();
    std::vector<json> answers;
    std::istringstream lines(driver.Output());
    for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
    return answers;
  }

  support::TempFolder folder;
};

TEST_F(ProgramsTest, ABadOptionGivesOneLine) {
  // The seed is an option of the driver, and the game itself must refuse it.
  ExpectRefusal(Command("grimvale", {"--seed", "1"}), "--seed");
  // Some values have the right form and still cannot be used: a width of 0, a 30th of February,
  // and a folder below /dev/null, which is not a directory.
  const Words cases[] = {{"--size", "540"},        {"--size", "0x960"},
                         {"--seed", "-1"},         {"--clock", "2027-02-30T10:00:00"},
                         {"--overlay", "nowhere"}, {"--config", "nowhere.json"},
                         {"--scene", "Nowhere"},   {"--data-dir", "/dev/null/data"},
                         {"--save", "{broken"}};
  // The message must repeat the value, not just the option's name.
  for (const Words& option : cases) ExpectRefusal(Command("grimvale-drive", option), option[1]);
}

TEST_F(ProgramsTest, BadSettingsGiveOneLineWithTheFileAndThePlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"{\n\"ads\": }", "line 2"},
      {"[]", "config.json: expected an object"},
      {R"({"ads": "many"})", "config.json: ads"},
      {R"({"device_id": 7})", "config.json: device_id"},
      {R"({"event_host": "a.example/path"})", "config.json: event_host"},
      {R"({"event_host": "127.0.0.1:18001", "ca_file": "/nonexistent/ca.pem"})", "config.json: ca_file"},
      {R"({"ca_file": "config"})", "config.json: ca_file"},
      {R"({"advertisements": "none"})", "config.json: advertisements"}};
  for (const auto& [settings, mention] : cases) {
    folder.Write("config/grimvale/config.json", settings);
    ExpectRefusal(Command("grimvale", {}), mention);
  }
}

TEST_F(ProgramsTest, TextFromTheSettingsReachesTheTerminalWithItsControlCharactersEscaped) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"\u001b]0;owned\u0007": 1})", R"(config.json: \u001b]0;owned\u0007: there is no such setting)"},
      {R"({"ca_file": "/nowhere/\u009b2J\r"})", R"(/nowhere/\u009b2J\u000d: No such file)"}};
  for (const auto& [settings, shown] : cases) {
    folder.Write("config/grimvale/config.json", settings);
    Process game(Command("grimvale", {}));
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Errors(), HasSubstr(shown));
    EXPECT_TRUE(std::ranges::none_of(game.Errors(), [](unsigned char c) { return c < ' ' && c != '\n'; }))
        << game.Errors();
  }
}

TEST_F(ProgramsTest, TheManualPageHasTheOptionsOfTheHelp) {
  // A set, so neither the order of the options nor how often one is mentioned matters.
  const auto options = [](const std::string& text) {
    const std::regex option("--[a-z][a-z-]*");
    std::set<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), option); match != std::sregex_iterator();
         ++match) {
      found.insert(match->str());
    }
    return found;
  };
  Process help(Command("grimvale", {"--help"}));
  ASSERT_EQ(help.Wait(), 0) << help.Errors();
  std::string page = platform::ReadWholeFile(support::SourcePath("packaging/grimvale.6"));
  // The page's source writes a hyphen as \-, which the pattern for options would not match.
  page = std::regex_replace(page, std::regex(R"(\\-)"), "-");
  EXPECT_EQ(options(page), options(help.Output()));
}

TEST_F(ProgramsTest, ABrokenAssetGivesOneLine) {
  // The overlay's file takes the place of the launch scene. The component stands beside "name"
  // instead of under "components", and the message must name the file.
  folder.Write("overlay/Scenes/Launch.json", R"({"children": [{"name": "Odd", "NoSuchComponent": {}}]})");
  ExpectRefusal(Command("grimvale-drive", {"--overlay", "overlay"}), "Scenes/Launch.json");
}

TEST_F(ProgramsTest, TheDriverGoesOnAfterAFaultAndFailsInTheEnd) {
  // The component is known but all its references are null, so the fault comes while the scene
  // runs and not while it loads. The command is still answered with ok, and only the exit status
  // tells of the fault.
  folder.Write("overlay/Scenes/Launch.json", R"({"children": [{"name": "Lone", "components": {
    "Manager_Medium": {"data": null, "save": null, "audios": null, "MainInBattleScene": null}}}]})");
  Process driver(Command("grimvale-drive", {"--overlay", "overlay"}), "wait 0.1\n");
  EXPECT_EQ(driver.Wait(), 1);
  EXPECT_EQ(json::parse(driver.Output())["ok"], true);
  EXPECT_THAT(driver.Errors(), HasSubstr("fault in Lone"));
}

TEST_F(ProgramsTest, NoDisplayGivesOneLine) {
  Words command = Command("grimvale", {});
  // The outer env drops DISPLAY and then runs the env of Command, which has already dropped
  // Wayland's variable.
  command.insert(command.begin(), {"env", "-u", "DISPLAY"});
  ExpectRefusal(command, "no display");
}

TEST_F(ProgramsTest, ASecondCopyLeavesTheDataFolderAlone) {
  // The test itself plays the first copy by holding the lock on the folder that the driver will
  // choose.
  const platform::FolderLock firstCopy(folder.Path() / "grimvale");
  ExpectRefusal(Command("grimvale-drive", {}), "another copy");
  // Neither the lock nor the refused copy may leave a file there.
  EXPECT_TRUE(is_empty(folder.Path() / "grimvale"));
}

TEST_F(ProgramsTest, TheDriverAnswersEveryLineUntilItQuits) {
  // The bad byte after "dance" is not UTF-8, yet the answer must still parse as JSON. A carriage
  // return at a line's end is accepted, and so is a space in a file name.
  const std::pair<std::string, bool> script[] = {{"wait 0.5", true},
                                                 {"", false},
                                                 {"dance \xff", false},
                                                 {"wait", false},
                                                 {"wait soon", false},
                                                 {"wait -1", false},
                                                 {"down 1 nan", false},
                                                 {"tap No/Such", false},
                                                 {"type 5", false},
                                                 {"down 5 5", true},
                                                 {"move 9 9\r", true},
                                                 {"up", true},
                                                 {"until UIStorePanel 0.1", false},
                                                 {"pause", true},
                                                 {"resume", true},
                                                 {"shot no/folder.png", false},
                                                 {"shot a b.png", true},
                                                 {"ui", true},
                                                 {"log", true},
                                                 {"state", true},
                                                 {"quit", true}};
  std::string input;
  for (const auto& [line, ok] : script) input += line + "\n";
  // The extra line after quit must get no answer, so 22 lines give 21 answers. Drive also expects
  // status 0, so a refused command does not make the driver fail.
  const std::vector<json> answers = Drive({"--size", "90x160"}, input + "state\n");
  ASSERT_EQ(answers.size(), std::size(script));
  for (std::size_t i = 0; i < answers.size(); ++i) {
    EXPECT_EQ(answers[i]["ok"], script[i].second) << script[i].first;
    EXPECT_NE(answers[i].contains("error"), script[i].second) << script[i].first;
  }
  EXPECT_TRUE(folder.Read("a b.png").starts_with("\x89PNG"));
}

TEST_F(ProgramsTest, TheEndOfInputSavesAndAStartingSaveNeverReplacesThat) {
  // The second --save is laid over the first: gold becomes 321 while stage stays 7. The script is
  // empty, so it is the end of input that has this written.
  Drive({"--save", R"({"gold": 1, "stage": 7})", "--save", R"({"gold": 321})", "--locale", "zh_CN"}, "");
  ExpectRefusal(Command("grimvale-drive", {"--save", "{}"}), "does not replace");
  // A new process without --save, so these values can only come from the file.
  const json save = Drive({"--locale", "en_US"}, "state\n").at(0)["save"];
  EXPECT_EQ(save["gold"], 321);
  EXPECT_EQ(save["stage"], 7);
  EXPECT_EQ(save["dialRewardNums"].size(), 6u);
}

TEST_F(ProgramsTest, TheRealWindowTakesClicksAndSavesWhenToldToQuit) {
  const support::VirtualDisplay display;
  for (const int signal : {SIGINT, SIGTERM}) {
    const auto save = folder.Path() / "grimvale/data";
    Process game(Command("grimvale", {}));
    EXPECT_THAT(display.Xdotool("getwindowgeometry %1"), HasSubstr("522x928"));
    // The save appears during the launch, which shows that the game is up before the clicks are
    // sent.
    ASSERT_TRUE(support::Eventually([&] { return exists(save); })) << game.Errors();
    display.Xdotool("mousemove --window %1 260 700 click 1 sleep 0.3 click 1 sleep 0.3");
    // Takes away the save of the launch, so that the one removed at the end of the round must have
    // been written on the way out. Removing a missing file answers false. The second signal then
    // starts without a save as well.
    remove(save);
    game.Signal(signal);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    EXPECT_THAT(game.Errors(), testing::Not(HasSubstr("fault")));
    EXPECT_TRUE(remove(save));
  }
}

TEST_F(ProgramsTest, TheDriverTakesAHangUpWhileItWaitsForALineAsAQuit) {
  const std::string commands = (folder.Path() / "commands").string();
  ASSERT_EQ(mkfifo(commands.c_str(), 0600), 0);
  // The pipe's path becomes $0 and the driver's command "$@". With exec the shell becomes the
  // driver and keeps its process id, so the signal below reaches the driver itself.
  Words command{"sh", "-c", R"(exec "$@" <"$0")", commands};
  const Words driver = Command("grimvale-drive", {});
  command.insert(command.end(), driver.begin(), driver.end());
  // Started before the pipe is opened here, because opening a pipe for writing waits until
  // somebody opens it for reading.
  Process process(command);
  // Held open, so that the driver waits for the next line.
  std::ofstream lines(commands);
  lines << "until UIBattlePanel 5\nwait 9\n" << std::flush;
  // Two answers mean that both commands are done and the driver is waiting for a third line.
  ASSERT_TRUE(support::Eventually([&] { return std::ranges::count(process.Output(), '\n') == 2; }));
  process.Signal(SIGHUP);
  EXPECT_EQ(process.Wait(), 0) << process.Errors();
  // The launch saved a new game, and the end of the opening lines set its mark.
  const json save = Drive({}, "state\n").at(0)["save"];
  EXPECT_EQ(save["EnterGame"], true) << save;
}

TEST_F(ProgramsTest, AHangUpInABattleSavesItsProgressAsAQuitDoes) {
  const support::VirtualDisplay display;
  Process game(Command("grimvale", {}));
  ASSERT_TRUE(support::Eventually([&] { return exists(folder.Path() / "grimvale/data"); })) << game.Errors();
  // The new player's first battle begins at once, and its opening lines take six seconds.
  display.Xdotool("mousemove --window %1 260 700 click 1 sleep 9");
  game.Signal(SIGHUP);
  EXPECT_EQ(game.Wait(), 0) << game.Errors();
  EXPECT_THAT(game.Errors(), testing::Not(HasSubstr("fault")));

  // The launch saved neither: the battle set its difficulty, and the end of the opening lines its mark.
  const json save = Drive({}, "state\n").at(0)["save"];
  EXPECT_GT(save["Diffculty"], 0) << save;
  EXPECT_EQ(save["EnterGame"], true) << save;
}

/// Programs that quit where their save cannot be written: a data folder on a file system of its own, in a mount
/// namespace of its own so that nothing stays mounted, filled up once a save has been planted there.
class FullDiskTest : public ProgramsTest {
 protected:
  struct Ending {
    int status;
    std::string errors;
  };

  /// Runs the program there with that input, or, given `quit`, in the background until `quit` has had its process id.
  Ending RunOnAFullDisk(const std::string& program, const std::string& input,
                        const std::function<void(int)>& quit = nullptr) {
    // Kept outside the small file system, so that filling it up does not touch the settings.
    folder.Write("config.json", R"({"device_id": "0123456789abcdef0123456789abcdef"})");
    const std::string config = (folder.Path() / "config.json").string();
    const std::string data = (folder.Path() / "full").string();
    std::filesystem::create_directories(data);
    // $1 is the data folder, $2 the folder outside and $3 is empty unless the program runs in the
    // background; shift 3 leaves the program's own command. The driver plants a save, which is
    // copied out before dd fills the rest. dd ends with an error when the space runs out, hence
    // the || true. set +e lets the script live on after the program fails, to copy the save again
    // and pass on the status. Doubled braces are fmt's way to write a single one.
    const std::string script = fmt::format(
        R"(set -e
        mount -t tmpfs -o size=256k tmpfs "$1"
        '{}' --config '{}' --data-dir "$1" --save '{{"EnterGame": true, "isGuideOver": true}}' </dev/null >/dev/null
        cp "$1/data" "$2/before"
        dd if=/dev/zero of="$1/filler" bs=4096 2>/dev/null || true
        data=$1 outside=$2 background=$3
        shift 3
        set +e
        if [ -n "$background" ]; then "$@" & echo $! >"$outside/pid"; wait $!; else "$@"; fi
        status=$?
        cp "$data/data" "$outside/after"
        exit $status)",
        Program("grimvale-drive"), config);
    // The word after the script is its $0, so data becomes $1. Only mounts are kept apart: process
    // ids stay those of the test, so it can signal the game. The test cannot see into the mounted
    // folder, which is why the script copies the saves out.
    Words command{"unshare", "-m", "sh", "-c", script, "sh", data, folder.Path().string(), quit ? "yes" : ""};
    const Words game = Command(program, {"--config", config, "--data-dir", data});
    command.insert(command.end(), game.begin(), game.end());

    Process process(command, input);
    if (quit) {
      EXPECT_TRUE(support::Eventually([&] { return !folder.Read("pid").empty(); })) << process.Errors();
      quit(std::stoi(folder.Read("pid")));
    }
    const int status = process.Wait();
    return {status, process.Errors()};
  }

  std::string Before() const { return folder.Read("before"); }
  std::string After() const { return folder.Read("after"); }
};

TEST_F(FullDiskTest, AQuitThatCannotSaveSaysSoExitsOneAndLeavesTheOldSave) {
  const support::VirtualDisplay display;
  // The inner function runs after the outer one has returned, so it holds a copy of the signal.
  // The display outlives both and is held by reference.
  const auto signalled = [&](int signal) {
    return [&display, signal](int game) {
      display.Xdotool("mousemove --window %1 260 700 click 1 sleep 1");
      kill(game, signal);
    };
  };
  const std::tuple<const char*, std::string, std::function<void(int)>> cases[] = {
      {"SIGINT", "", signalled(SIGINT)},
      {"SIGTERM", "", signalled(SIGTERM)},
      {"SIGHUP", "", signalled(SIGHUP)},
      {"the driver's quit", "until UIMainPanel 5\nwait 1\nquit\n", nullptr},
  };
  for (const auto& [name, input, quit] : cases) {
    SCOPED_TRACE(name);
    // A case with a quit function runs the game in its window; one without runs the driver, which
    // quits by its script.
    const Ending ending = RunOnAFullDisk(quit ? "grimvale" : "grimvale-drive", input, quit);
    EXPECT_EQ(ending.status, 1) << ending.errors;
    EXPECT_THAT(ending.errors, HasSubstr("could not be saved"));
    EXPECT_THAT(ending.errors, HasSubstr("No space left on device"));
    // Two empty texts would pass the comparison below.
    EXPECT_FALSE(Before().empty());
    EXPECT_EQ(After(), Before());
    // A process id left behind would end the next round's wait too early, and its signal would go
    // to a process that is gone.
    remove(folder.Path() / "pid");
  }
}

}  // namespace
