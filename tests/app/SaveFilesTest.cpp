/*
 * Runs the driver program as a child process on files that a test lays out in its own temporary
 * folder, and judges it by its exit status, its printed lines and what it leaves on disk. `Drive`
 * builds the command line, `DriveIn` adds settings with a fixed device id and a data folder, and
 * both answer a `Run` whose output holds one JSON answer to a line. Runs within a test share the
 * folder, and a later run often reads what an earlier one wrote, so their order matters. Tests
 * that loop over cases first clear what the last case left.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/save/SaveFormat.h"
#include "engine/base/Format.h"
#include "support/Paths.h"
#include "support/Process.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;
using Words = std::vector<std::string>;

// Fixed, so that the save key is the same in separate runs and one run can open the save that
// another wrote.
constexpr const char* kDeviceId = "0123456789abcdef0123456789abcdef";

/// A public text of the game's table by its ID, in one language.
std::string PublicText(int id, const std::string& language) {
  // The parsed table is const, so `language` must be a column that the row has: on a const object,
  // `[]` neither adds a missing key nor throws for it.
  const json data = json::parse(std::ifstream(support::SourcePath("assets/Data.json")));
  for (const json& row : data["languageDatas"]) {
    if (row["ID"] == id) return row[language];
  }
  // Throws rather than answering an empty text, which `HasSubstr` would find in whatever the
  // driver printed.
  throw std::logic_error("no such text");
}
constexpr int kNotSavedText = 112;
// This text takes two paths: the save's copy first, then the device id's.
constexpr int kUnreadableWithIdText = 115;

/// As `ls` shows it in digits: "600".
std::string Mode(const fs::path& path) { return fmt::format("{:o}", static_cast<int>(fs::status(path).permissions())); }

/// The driver on files of the test's own, as a player's script meets it: no home folder, so that paths are shown whole.
class SaveFilesTest : public testing::Test {
 protected:
  struct Run {
    int status;
    std::string errors;
    /// The driver's answers, as it printed them.
    std::string output;

    // Counts from 0, in the order of the commands: `Answer(0)` is what the first one got. If the
    // driver stopped before that line, the text is left empty and the parse throws, which fails
    // the test.
    json Answer(std::size_t line) const {
      std::istringstream lines(output);
      std::string text;
      for (std::size_t n = 0; n <= line; ++n) std::getline(lines, text);
      return json::parse(text);
    }
  };

  /// `before` is a shell command run first, in the same process; `inside` comes before the whole command.
  Run Drive(const Words& options, const std::string& input, const std::string& before = "", Words inside = {},
            const std::string& program = "grimvale-drive") const {
    // The command reads from left to right as `inside`, the shell with `before`, `timeout`, `env`,
    // the program and its options. Each replaces itself with the next or starts it, so a umask, a
    // memory limit or a mount namespace set early on still holds for the program. The second "sh"
    // only fills `$0`, so that `"$@"` begins at "timeout". The XDG folders point into the test's
    // folder, which puts the default settings at "config/grimvale/config.json".
    Words command = std::move(inside);
    // A program that waits on a file is stopped, and fails the test.
    Words driver{"sh",
                 "-c",
                 before + "\nexec \"$@\"",
                 "sh",
                 "timeout",
                 "-s",
                 "KILL",
                 "60",
                 "env",
                 "-C",
                 outside(),
                 "-u",
                 "HOME",
                 "XDG_CONFIG_HOME=" + outside("config"),
                 "XDG_DATA_HOME=" + outside("share"),
                 "ALSOFT_DRIVERS=null",
                 support::Program(program)};
    command.insert(command.end(), driver.begin(), driver.end());
    // Last, since whatever follows the program's name is its own argument and not one for `env`.
    command.insert(command.end(), options.begin(), options.end());
    support::Process process(command, input);
    const int status = process.Wait();
    return {status, process.Errors(), process.Output()};
  }

  /// With settings that lock the save with a fixed identifier.
  Run DriveIn(const fs::path& dataFolder, const std::string& input, const Words& more = {}) const {
    // Written anew on each call, so a test cannot keep changes of its own in this file across
    // calls.
    files.Write("config.json", fmt::format(R"({{"device_id": "{}"}})", kDeviceId));
    Words options{"--config", outside("config.json"), "--data-dir", dataFolder};
    options.insert(options.end(), more.begin(), more.end());
    return Drive(options, input);
  }

  /// A path in the test's folder.
  std::string outside(const std::string& relative = "") const { return (files.Path() / relative).string(); }

  /// The prefix that runs a command where the machine has no id, or empty where no file system can be mounted.
  Words WithoutMachineId() const {
    // An empty file to mount over the machine's id. `unshare -m` gives the command a mount
    // namespace of its own, so the real "/etc/machine-id" is unchanged for everyone else. In the
    // script `$0` is the empty file and `"$@"` is the command that the caller appends.
    files.Write("empty", "");
    Words hide{"unshare", "-m", "sh", "-c", R"(mount --bind "$0" /etc/machine-id && exec "$@")", outside("empty")};
    // Tries the prefix with `cat` before a test relies on it. A refused namespace or mount gives a
    // status other than 0, and an id that still shows gives output; either one answers an empty
    // prefix.
    support::Process probe([&] {
      Words command = hide;
      command.insert(command.end(), {"cat", "/etc/machine-id"});
      return command;
    }());
    if (probe.Wait() != 0 || !probe.Output().empty()) return {};
    return hide;
  }

  support::TempFolder files;
};

TEST_F(SaveFilesTest, ASaveReachedThroughALinkIsWrittenWhereItLeadsAndTheLinkStays) {
  struct Case {
    const char* name;
    /// The links from the data folder's "data", each as it is written; the last leads to "synced/data".
    Words links;
  };
  const Case cases[] = {
      {"absolute", {"@/synced/data"}},
      {"relative", {"../synced/data"}},
      // Each link is read from its own folder.
      {"a chain", {"hops/first", "../second", "@/synced/../synced/data"}},
  };
  for (const Case& scenario : cases) {
    SCOPED_TRACE(scenario.name);
    fs::remove_all(outside("synced"));
    fs::remove_all(outside("data"));
    // Makes the real save where the links will lead, with gold to recognise it by.
    ASSERT_EQ(DriveIn(outside("synced"), "", {"--save", R"({"gold": 77})"}).status, 0);
    // Makes "data" itself as well as "hops", where the middle link of the chain stands.
    fs::create_directories(outside("data/hops"));
    fs::path link = outside("data/data");
    for (const std::string& written : scenario.links) {
      // `@` stands for the test's folder, whose path is not known when the cases are written down.
      const std::string next = written.starts_with('@') ? outside() + written.substr(1) : written;
      fs::create_symlink(next, link);
      // The next link goes where this one points, read from this one's folder; an absolute target
      // replaces that folder altogether. In the chain, "data/data" leads to "data/hops/first",
      // whose "../second" leads to "data/second", and that one leads to the save.
      link = (link.parent_path() / next).lexically_normal();
    }
    // A file that is written anew has the time of its writing.
    const fs::path target = outside("synced/data");
    // A whole day back, so that a write in this run shows even where file times are coarse.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
    fs::last_write_time(target, longAgo);

    const Run run = DriveIn(outside("data"), "state\npause\nresume\nquit\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.Answer(0)["save"]["gold"], 77);
    EXPECT_TRUE(fs::is_symlink(outside("data/data")));
    EXPECT_GT(fs::last_write_time(target), longAgo) << "not written";
    EXPECT_EQ(Mode(target), "600");
    // `symlink_status` does not follow links, so a dangling link left under this name would be
    // found too.
    EXPECT_FALSE(fs::exists(fs::symlink_status(outside("synced/data.tmp"))));
    // A second launch shows that what was written through the link can be read back through it.
    EXPECT_EQ(DriveIn(outside("data"), "state\n").Answer(0)["save"]["gold"], 77);
  }
}

TEST_F(SaveFilesTest, ALinkToAFolderThatIsMissingIsASaveThatFails) {
  fs::create_directories(outside("data"));
  fs::create_symlink(outside("unplugged/data"), outside("data/data"));
  const Run run = DriveIn(outside("data"), "until UIBattlePanel 5\nwait 0.5\nui\nquit\n");
  EXPECT_THAT(run.errors, HasSubstr("could not be saved"));
  // Dumped as JSON, because the driver prints the text quoted and escaped inside an answer.
  EXPECT_THAT(run.output, HasSubstr(json(PublicText(kNotSavedText, "English")).dump()));
  EXPECT_TRUE(fs::is_symlink(outside("data/data")));
  // The missing folder must not be created: a save there would be hidden once the real one is back
  // in its place.
  EXPECT_FALSE(fs::exists(outside("unplugged")));
}

TEST_F(SaveFilesTest, ALoopOfLinksIsASaveThatCannotBeOpened) {
  fs::create_directories(outside("data"));
  // "data" leads to "other" and "other" back to "data", so following them has no end.
  fs::create_symlink("data", outside("data/other"));
  fs::create_symlink("other", outside("data/data"));
  const Run run = DriveIn(outside("data"), "quit\n");
  EXPECT_EQ(run.status, 1);
  // Compared whole, so that one more line or another wording fails as well.
  EXPECT_EQ(run.errors,
            fmt::format("grimvale-drive: The save cannot be opened: {}: Too many levels of symbolic links\n",
                        outside("data/data")));
  EXPECT_EQ(fs::read_symlink(outside("data/data")), "other");
}

TEST_F(SaveFilesTest, AnUnreadableSaveBehindALinkIsCopiedAsideInTheDataFolderAndTheLinkKept) {
  files.Write("synced/data", "not a save");
  fs::create_directories(outside("data"));
  fs::create_symlink("../synced/data", outside("data/data"));
  const Run first = DriveIn(outside("data"), "quit\n");
  EXPECT_THAT(first.errors, HasSubstr(outside("data/data.unreadable-1")));
  // The copy must hold the bytes itself. A link moved aside would still lead to "synced/data",
  // which the new game overwrites.
  EXPECT_FALSE(fs::is_symlink(outside("data/data.unreadable-1")));
  EXPECT_EQ(files.Read("data/data.unreadable-1"), "not a save");
  EXPECT_TRUE(fs::is_symlink(outside("data/data")));

  // The new game went where the link leads.
  const Run second = DriveIn(outside("data"), "state\n");
  // The second launch opens the new save through the link. Had that save stayed in the data folder
  // or not been written, the old bytes would be set aside again as "data.unreadable-2".
  EXPECT_EQ(second.Answer(0)["ok"], true);
  EXPECT_THAT(second.errors, testing::Not(HasSubstr("kept as")));
  EXPECT_FALSE(fs::exists(outside("data/data.unreadable-2")));
}

TEST_F(SaveFilesTest, AnUnusableDeviceIdIsKeptAsideWithTheSaveAndBothAreNamed) {
  const Words hidden = WithoutMachineId();
  if (hidden.empty()) GTEST_SKIP() << "the machine id cannot be hidden here";
  struct Case {
    const char* name;
    // A plain function pointer, which the cases' lambdas convert to because they capture nothing.
    std::string (*spoil)(const std::string& id);
    const char* locale;
    const char* language;
  };
  const Case cases[] = {
      {"cut short", [](const std::string& id) { return id.substr(0, 31); }, "en_US", "English"},
      {"not hex", [](const std::string& id) { return "z" + id.substr(1); }, "zh_CN", "Chinese"},
      {"empty", [](const std::string&) { return std::string(); }, "en_US", "English"},
  };
  for (const Case& scenario : cases) {
    SCOPED_TRACE(scenario.name);
    fs::remove_all(outside("data"));
    // No settings are given, so with the machine's id hidden the first run has to make an id and
    // keep it in "data/device-id".
    const Words inFolder{"--data-dir", outside("data"), "--locale", scenario.locale};
    Words withSave = inFolder;
    withSave.insert(withSave.end(), {"--save", R"({"gold": 77})"});
    ASSERT_EQ(Drive(withSave, "", "", hidden).status, 0);
    // The 32 digits without what follows them, since this is also the key's source further down.
    const std::string id = files.Read("data/device-id").substr(0, 32);
    // The line break is put back, so the "empty" case leaves a file with nothing but that.
    const std::string spoilt = scenario.spoil(id) + "\n";
    files.Write("data/device-id", spoilt);
    // As an earlier version, or the player, may have left them.
    for (const char* file : {"data/device-id", "data/data"})
      fs::permissions(outside(file), fs::perms::others_read, fs::perm_options::add);

    const Run run = Drive(inFolder, "until UIBattlePanel 5\nwait 0.5\nui\nquit\n", "", hidden);
    EXPECT_EQ(files.Read("data/device-id.unreadable-1"), spoilt);
    const std::string kept = files.Read("data/data.unreadable-1");
    // The copy still opens with the id from before it was spoilt, so nothing of the old save is
    // lost. A failed decryption becomes an empty text and fails the match.
    EXPECT_THAT(game::RijndaelDecrypt(kept, game::SaveKey(id)).value_or(""), HasSubstr(R"("gold":77)"));
    EXPECT_NE(files.Read("data/device-id"), spoilt);
    for (const char* aside : {"data/data.unreadable-1", "data/device-id.unreadable-1"}) {
      EXPECT_THAT(run.errors, HasSubstr(outside(aside)));
      EXPECT_EQ(Mode(outside(aside)), "600") << aside;
    }
    const std::string told = engine::Format(PublicText(kUnreadableWithIdText, scenario.language),
                                            outside("data/data.unreadable-1"), outside("data/device-id.unreadable-1"));
    EXPECT_THAT(run.output, HasSubstr(json(told).dump()));
  }
}

/// Makes a socket that nobody listens on.
void MakeSocket(const fs::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Copies at most one byte less than the field holds, so that the zero from the initialisation
  // still ends the path.
  path.string().copy(address.sun_path, sizeof address.sun_path - 1);
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
  // Closing the descriptor leaves the bound file in the folder, and that file is what the test
  // needs.
  close(socket);
}

// Crosses each role with each kind. Opening a pipe that has no writer would block, so a run that
// waits instead of refusing is killed by the time limit and its status is not 1. The device is a
// link to "/dev/null", as making a device node takes privileges.
TEST_F(SaveFilesTest, WhatIsNotARegularFileIsRefusedAtOnceWithOneLine) {
  struct Kind {
    const char* is;
    std::function<void(const fs::path&)> make;
  };
  const Kind kinds[] = {
      {"is a named pipe", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path; }},
      {"is a socket", MakeSocket},
      {"is a folder", [](const fs::path& path) { fs::create_directory(path); }},
      {"is a device", [](const fs::path& path) { fs::create_symlink("/dev/null", path); }},
  };
  struct Role {
    const char* name;
    /// Where it stands, in the test's folder.
    const char* file;
    /// The settings file, or empty for the default one.
    const char* settings;
  };
  const std::string withId = fmt::format(R"({{"device_id": "{}"}})", kDeviceId);
  const Role roles[] = {
      {"the save", "data/data", "config.json"},
      {"the given settings", "config.json", "config.json"},
      {"the default settings", "config/grimvale/config.json", ""},
      {"the certificate authority", "ca.pem", "config.json"},
      {"the kept device id", "data/device-id", "config.json"},
  };
  for (const Role& role : roles) {
    for (const Kind& kind : kinds) {
      SCOPED_TRACE(fmt::format("{} {}", role.name, kind.is));
      // Clears everything, settings included, since the last round may have put a pipe or a folder
      // in their place.
      for (const auto& entry : fs::directory_iterator(files.Path())) fs::remove_all(entry.path());
      fs::create_directories(outside("data"));
      fs::create_directories(outside("config/grimvale"));
      const std::string path = outside(role.file);
      if (role.file != std::string("config.json")) {
        // The kept id matters only if the settings name none, so this role gets empty settings.
        // The other roles get the fixed id, and "ca_file" names a path just for the certificate's
        // role.
        const bool kept = role.file == std::string("data/device-id");
        files.Write("config.json", kept ? "{}"
                                        : fmt::format(R"({{"device_id": "{}", "ca_file": "{}"}})", kDeviceId,
                                                      role.file == std::string("ca.pem") ? path : ""));
      }
      // Comes after the folders and settings, which it needs around it; the path itself is still
      // free at this point.
      kind.make(path);
      Words options{"--data-dir", outside("data")};
      // Without `--config` the driver looks in the default place, which is what the role with
      // empty settings tests.
      if (*role.settings) options.insert(options.end(), {"--config", outside(role.settings)});

      const Run run = Drive(options, "wait 1\n");
      EXPECT_EQ(run.status, 1);
      EXPECT_THAT(run.errors, HasSubstr(path + ": " + kind.is));
      EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1) << run.errors;
    }
  }
}

#ifndef __SANITIZE_ADDRESS__
// Left out under AddressSanitizer, which reserves far more address space than these limits allow.
TEST_F(SaveFilesTest, ASaveTooLargeForTheMemoryStopsTheGameAndIsLeftAsItWas) {
  // For "grimvale", which opens a window; it has to live as long as the runs do.
  const support::VirtualDisplay display;
  struct Case {
    const char* program;
    /// The address space that the program is given, and the save, which is larger.
    const char* limit;
    std::uintmax_t size;
  };
  // The window's drivers want room of their own.
  const Case cases[] = {{"grimvale-drive", "--as=2000000000", 3ULL << 30}, {"grimvale", "--as=6000000000", 8ULL << 30}};
  files.Write("config.json", fmt::format(R"({{"device_id": "{}"}})", kDeviceId));
  for (const auto& [program, limit, size] : cases) {
    SCOPED_TRACE(program);
    fs::remove_all(outside("data"));
    fs::create_directories(outside("data"));
    // Sparse: nothing of it is ever in memory, unless the game tries to read it.
    { std::ofstream(outside("data/data")) << "x"; }
    // The stream above is closed by the end of its block, so the "x" is on disk before the file
    // grows. 3 << 30 is 3221225472 bytes against a limit of 2000000000, so the save cannot fit in
    // memory whole.
    fs::resize_file(outside("data/data"), size);
    const Run run = Drive({"--config", outside("config.json"), "--data-dir", outside("data")}, "state\nquit\n", "",
                          {"prlimit", limit}, program);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.errors, HasSubstr("The save cannot be opened"));
    EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1) << run.errors;
    EXPECT_EQ(fs::file_size(outside("data/data")), size);
    EXPECT_EQ(std::ifstream(outside("data/data")).get(), 'x');
    std::vector<std::string> others;
    for (const auto& entry : fs::directory_iterator(outside("data"))) {
      // Catches copies set aside, such as "data.unreadable-1", as well as a leftover "data.tmp".
      if (entry.path().filename().string().starts_with("data.")) others.push_back(entry.path().filename());
    }
    EXPECT_THAT(others, testing::IsEmpty());
  }
}
#endif

TEST_F(SaveFilesTest, WhatTheGameWritesIsForItsOwnerOnlyWhateverTheUmask) {
  const std::string link = "grimvale://open?token=SECRET123";
  // "000" masks nothing, while "277" takes even the owner's right to write: a folder asked for as
  // 700 would come out as 500, and a file asked for as 600 as 400. The same modes under all three
  // show that the umask does not decide them.
  for (const char* umask : {"000", "022", "277"}) {
    SCOPED_TRACE(fmt::format("umask {}", umask));
    fs::remove_all(outside("new"));
    files.Write("config.json", fmt::format(R"({{"device_id": "{}"}})", kDeviceId));
    // Neither "new" nor "new/grimvale" exists yet, so the run has to make both, and both modes are
    // checked.
    const Run run = Drive({"--config", outside("config.json"), "--data-dir", outside("new/grimvale"), link},
                          "wait 1\npause\nresume\nquit\n", fmt::format("umask {}", umask));
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(Mode(outside("new")), "700");
    EXPECT_EQ(Mode(outside("new/grimvale")), "700");
    for (const char* file : {"data", "attribution.jsonl", "social.jsonl"}) {
      EXPECT_EQ(Mode(outside(fmt::format("new/grimvale/{}", file))), "600") << file;
    }
    // The link's token ends up in this log, which is why its mode matters.
    EXPECT_THAT(files.Read("new/grimvale/attribution.jsonl"), HasSubstr("SECRET123"));
  }

  // Folders that are there keep their mode, and logs that an earlier version left open to others are closed.
  fs::permissions(outside("new/grimvale"), fs::perms::group_read | fs::perms::group_exec, fs::perm_options::add);
  for (const char* log : {"attribution.jsonl", "social.jsonl"}) {
    fs::permissions(outside(fmt::format("new/grimvale/{}", log)), fs::perms::others_read, fs::perm_options::add);
  }
  EXPECT_EQ(DriveIn(outside("new/grimvale"), "wait 1\nquit\n", {link}).status, 0);
  // 700 with the group's read and execute rights added above; the run must not tighten a folder it
  // did not make.
  EXPECT_EQ(Mode(outside("new/grimvale")), "750");
  for (const char* log : {"attribution.jsonl", "social.jsonl"}) {
    // Each log stood at 604 before the run, so 600 shows that existing files are closed too.
    EXPECT_EQ(Mode(outside(fmt::format("new/grimvale/{}", log))), "600") << log;
  }
}

}  // namespace
