/*
 * Starts other programs beside a test, with their standard streams kept in files of a temporary
 * folder, so that output can be read while they run. VirtualDisplay builds on this: it runs an X
 * server as one such process and points DISPLAY at it for the programs started later.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <thread>
#include <utility>

#include "platform/Environment.h"

namespace support {

using namespace std::chrono_literals;

std::string Program(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

bool Eventually(const std::function<bool()>& holds) {
  // The condition is checked before the deadline, so it is tried at least once.
  for (const auto end = std::chrono::steady_clock::now() + 60s; !holds(); std::this_thread::sleep_for(10ms)) {
    if (std::chrono::steady_clock::now() > end) return false;
  }
  return true;
}

Process::Process(const std::vector<std::string>& command, const std::string& input) {
  files_.Write("input", input);
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  // Opened in this order, the files become descriptors 0, 1 and 2.
  int descriptor = STDIN_FILENO;
  for (const char* file : {"input", "output", "errors"}) {
    posix_spawn_file_actions_addopen(&streams, descriptor++, (files_.Path() / file).c_str(), O_RDWR | O_CREAT, 0600);
  }
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  const int error = posix_spawnp(&id_, arguments[0], &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  // posix_spawnp returns its error instead of setting errno.
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start " + command[0]);
}

Process::~Process() {
  // Zero means that the process has been waited for and there is nothing left to end.
  if (id_ == 0) return;
  Signal(SIGTERM);
  Wait();
}

void Process::Signal(int signal) const {
  // kill with id 0 would signal the test's own process group.
  if (id_ != 0) kill(id_, signal);
}

int Process::Wait() {
  if (id_ == 0) throw std::logic_error("the process has already been waited for");
  int status = 0;
  while (waitpid(id_, &status, 0) < 0 && errno == EINTR) continue;
  // Once reaped, the id may be given to another process, so it is forgotten at once.
  id_ = 0;
  // An exit code of 3 gives 3; death by SIGTERM gives -15.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"}),
      outerDisplay_(platform::environment::Variable("DISPLAY")) {
  // The server prints its display number and a newline when it is ready; waiting for the newline
  // avoids reading half a number. "99\n" becomes ":99".
  if (!Eventually([&] { return server_.Output().ends_with('\n'); })) throw std::runtime_error(server_.Errors());
  setenv("DISPLAY", (":" + std::to_string(std::stoi(server_.Output()))).c_str(), 1);
}

// This body runs before server_ is destroyed, so DISPLAY is restored before the server ends.
VirtualDisplay::~VirtualDisplay() { setenv("DISPLAY", outerDisplay_.c_str(), 1); }

std::string VirtualDisplay::Xdotool(const std::string& commands) {
  // The search waits until the window appears; timeout puts an end to that after a minute.
  std::vector<std::string> command{"timeout",       "60",     "xdotool",   "search", "--sync",
                                   "--onlyvisible", "--name", "^Grimvale$"};
  std::istringstream words(commands);
  for (std::string word; words >> word;) command.push_back(word);
  Process xdotool(command);
  if (xdotool.Wait() != 0) throw std::runtime_error("xdotool " + commands + ": " + xdotool.Errors());
  return xdotool.Output();
}

}  // namespace support
