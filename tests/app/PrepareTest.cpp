#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "support/Paths.h"
#include "support/Process.h"

namespace {

namespace fs = std::filesystem;
using support::Process;
using testing::HasSubstr;
using testing::Not;

// These texts are looked for as substrings, so more package names may follow the two given here.
constexpr const char* kTold = "Some Debian packages are missing, and only root can install them: ccache cmake";
constexpr const char* kRun = "As root, run: apt-get install ccache cmake";
constexpr const char* kGaveUp = "Not everything could be installed";

/// How sudo answers, as its stand-in plays it.
enum class Sudo { kAbsent, kNoPassword, kPassword, kWrongPassword };

struct Case {
  const char* what;
  bool terminal;
  Sudo sudo;
  bool updateFails;
  const char* ran;  // sudo's prompts and apt-get's first arguments, a line each
  bool told;        // the two lines that say what to install as root
  bool gaveUp;
};

struct Run {
  // The script's own exit status, handed through by the wrapper that it runs under.
  int status;
  std::string said;
  std::string ran;
};

// An empty script gives a tool that succeeds and prints nothing.
void StandIn(const support::TempFolder& folder, const std::string& name, const std::string& script) {
  folder.Write("bin/" + name, "#!/bin/sh\n" + script);
  fs::permissions(folder.Path() / "bin" / name, fs::perms::owner_all);
}

/// tools/prepare run by a user who is not root, with nothing installed, in a tree of its own: stand-ins for id, sudo,
/// dpkg-query, apt-get and the build tools on a PATH that has nothing else but the shell's tools.
Run Prepare(const support::TempFolder& folder, const Case& c) {
  const fs::path tree = folder.Path() / "tree";
  const fs::path bin = folder.Path() / "bin";
  fs::create_directories(tree / "tools");
  fs::copy_file(support::SourcePath("tools/prepare"), tree / "tools/prepare");
  fs::copy_file(support::SourcePath("packages.txt"), tree / "packages.txt");
  folder.Write("tree/build/release/build.ninja", "");

  fs::create_directories(bin);
  // The PATH will hold this folder alone, so the shell's real tools are linked into it. A tool
  // that is in neither place leaves a dangling link.
  for (const char* tool : {"sh", "awk", "sed", "grep", "xargs", "echo", "dirname", "env", "true"}) {
    const fs::path real =
        fs::exists(fs::path("/usr/bin") / tool) ? fs::path("/usr/bin") / tool : fs::path("/bin") / tool;
    fs::create_symlink(real, bin / tool);
  }
  for (const char* tool : {"cmake", "ninja", "c++", "pkg-config", "dpkg-query"}) StandIn(folder, tool, "");
  // Any number but 0 will do, since 0 is root's.
  StandIn(folder, "id", "echo 1000\n");
  // The first argument is logged before the failure is played, so an update that fails still
  // leaves its line. An install succeeds in either case.
  StandIn(folder, "apt-get",
          "echo \"$1\" >>\"$LOG\"\n"
          "[ \"$1\" != update ] || [ -z \"$UPDATE_FAILS\" ] || { echo 'E: no lists' >&2; exit 100; }\n");
  if (c.sudo != Sudo::kAbsent) {
    // With -n it refuses instead of asking, and logs nothing. Otherwise it needs a /dev/tty that
    // opens, logs one prompt, and goes on to the command only if the password is right. With
    // nopasswd it runs the command at once.
    StandIn(folder, "sudo",
            "no_prompt=; [ \"$1\" != -n ] || { no_prompt=yes; shift; }\n"
            "if [ \"$SUDO\" != nopasswd ]; then\n"
            "  [ -z \"$no_prompt\" ] || { echo 'sudo: a password is required' >&2; exit 1; }\n"
            "  (true </dev/tty) 2>/dev/null || { echo 'sudo: a terminal is required' >&2; exit 1; }\n"
            "  echo prompt >>\"$LOG\"\n"
            "  [ \"$SUDO\" = password ] || { echo 'sudo: 3 incorrect password attempts' >&2; exit 1; }\n"
            "fi\n"
            "exec \"$@\"\n");
  }

  // An absent sudo gets "wrong" as well, which nothing reads.
  const char* sudo = c.sudo == Sudo::kNoPassword ? "nopasswd" : c.sudo == Sudo::kPassword ? "password" : "wrong";
  // The -i empties the environment, so that the tester's own variables cannot change the outcome.
  const std::vector<std::string> command{"env",
                                         "-i",
                                         "PATH=" + bin.string(),
                                         "LOG=" + (folder.Path() / "log").string(),
                                         std::string("SUDO=") + sudo,
                                         std::string("UPDATE_FAILS=") + (c.updateFails ? "yes" : ""),
                                         "sh",
                                         (tree / "tools/prepare").string(),
                                         "play"};
  // A new session has no controlling terminal, so /dev/tty cannot be opened even when the tests
  // are started from one. The -w waits for the command and passes its status on.
  std::vector<std::string> wrapped{"setsid", "-w"};
  if (c.terminal) {
    // A terminal of its own, on which what it writes to both streams comes out.
    std::string line;
    // script takes its command as one string, so each word is quoted for the shell. This holds as
    // long as no word has a single quote in it.
    for (const std::string& word : command) line += "'" + word + "' ";
    wrapped = {"script", "-qec", line, "/dev/null"};
  } else {
    wrapped.insert(wrapped.end(), command.begin(), command.end());
  }
  Process prepare(wrapped);
  const int status = prepare.Wait();
  return {status, c.terminal ? prepare.Output() : prepare.Errors(), folder.Read("log")};
}

TEST(PrepareTest, AsksSudoOnceAndOnlyWhereItCanAnswer) {
  // Each sudo that needs a password logs a prompt, so "prompt, update, install" means that one
  // sudo covered both calls of apt-get.
  const Case cases[] = {
      {"no sudo", false, Sudo::kAbsent, false, "", true, false},
      {"sudo wants a password, and there is no terminal", false, Sudo::kPassword, false, "", true, false},
      {"sudo wants no password", false, Sudo::kNoPassword, false, "update\ninstall\n", false, false},
      {"sudo asks in a terminal", true, Sudo::kPassword, false, "prompt\nupdate\ninstall\n", false, false},
      {"a wrong password", true, Sudo::kWrongPassword, false, "prompt\n", true, false},
      {"the lists cannot be fetched", false, Sudo::kNoPassword, true, "update\n", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const support::TempFolder folder;
    const auto [status, said, ran] = Prepare(folder, c);
    // Failing to install is no failure of the script: it ends with 0 in all of these cases.
    EXPECT_EQ(status, 0) << said;
    EXPECT_EQ(ran, c.ran) << said;
    if (c.told) {
      EXPECT_THAT(said, HasSubstr(kTold));
      EXPECT_THAT(said, HasSubstr(kRun));
      // Without a terminal these two lines are all: nothing of sudo's.
      if (!c.terminal) {
        EXPECT_EQ(std::ranges::count(said, '\n'), 2) << said;
      }
    } else {
      EXPECT_THAT(said, Not(HasSubstr("only root can install")));
    }
    EXPECT_EQ(said.find(kGaveUp) != std::string::npos, c.gaveUp) << said;
  }
}

}  // namespace
