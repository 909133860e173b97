/*
 * Reads commands from standard input and answers each with a line of JSON until the input ends,
 * the game quits or a signal comes. Run parses the options, installs the signal handlers, then
 * serves, with a recorder around the session if a sound file was named. The exit status is a
 * success only if the last save worked and no fault was counted.
 */
#include <csignal>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "driver/Commands.h"
#include "driver/Driver.h"
#include "engine/audio/Speakers.h"
#include "engine/base/Strings.h"
#include "engine/scene/Faults.h"
#include "platform/CommandLine.h"
#include "platform/Environment.h"

namespace {

/// The real time that a server gets, between commands, to answer what the game has just sent.
constexpr std::chrono::milliseconds kServerPatience(200);

// A handler may safely write just this type of flag; Serve looks at it before it reads each line.
volatile std::sig_atomic_t interrupted = 0;

/// SIGINT, SIGTERM and SIGHUP are the app's quit, as in the window: they break off the wait for a line, or let the
/// running command finish. A hang-up that was ignored when the driver started, as under nohup, stays so.
void QuitOnSignals() {
  // Without SA_RESTART a signal makes a blocked read fail, so getline returns and the loop ends.
  // SA_RESETHAND restores the default action, so a second signal of the same kind ends the program
  // at once.
  struct sigaction action {};
  action.sa_handler = [](int) { interrupted = 1; };
  action.sa_flags = SA_RESETHAND;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    if (signal != SIGHUP || !platform::environment::IgnoresHangUps()) sigaction(signal, &action, nullptr);
  }
}

bool ReadOptions(int argc, char** argv, driver::Options& options, std::string& soundFile) {
  platform::CommandLine line("grimvale-drive", "Grimvale without a window: a command a line in, a line of JSON out.",
                             options.launch);
  // Each of these callbacks stores the value and returns whether it will do.
  line.Add("--seed", "N", "The seed of all chance (default: 0)", [&](const std::string& value) {
    const auto seed = engine::ParseNumber<std::uint64_t>(value);
    options.seed = seed.value_or(0);
    return seed.has_value();
  });
  line.Add("--clock", "2027-03-01T10:00:00", "The local time at launch (default: now)", [&](const std::string& value) {
    options.clock = platform::ParseDateTime(value);
    return options.clock.has_value();
  });
  line.Add("--overlay", "DIR", "Files that replace the assets of the same path", [&](const std::string& value) {
    options.launch.overlay = value;
    return std::filesystem::is_directory(value);
  });
  line.Add("--locale", "zh_CN", "The system language (default: the environment's)", [&](const std::string& value) {
    options.launch.locale = value;
    return true;
  });
  // The option can be repeated. Only the syntax is checked here, not whether the record has such
  // members.
  line.Add("--save", "JSON", "Start from a new player's save with these members changed",
           [&](const std::string& value) {
             options.savePatches.push_back(value);
             return nlohmann::ordered_json::accept(value);
           });
  line.Add("--record", "FILE", "Write the sound of the run to a WAV file", [&](const std::string& value) {
    soundFile = value;
    return !value.empty();
  });
  return line.Parse(argc, argv);
}

/// Answers whether the save at the end succeeded.
bool Serve(const driver::Options& options) {
  driver::Driver driver(options);
  // The flag and the quit are tested before getline, so no further command is taken from the input
  // after either.
  for (std::string line; !interrupted && !driver.GetGame().HasQuit() && std::getline(std::cin, line);) {
    // endl flushes, so a program at the other end of a pipe gets the answer before it sends the
    // next command.
    std::cout << driver::ToLine(driver::Execute(driver, line)) << std::endl;
    driver.GetGame().GetWorld().Provided<platform::Http>()->CatchUp(kServerPatience);
  }
  // This also runs when the input merely ends. SaveFailed is asked afterwards, to include the save
  // made on quitting.
  driver.GetGame().Quit();
  return !driver.GetGame().SaveFailed();
}

// The options are a copy because they get a pointer to the local recorder. Serve destroys its
// driver before it returns, so the recorder outlives its user.
bool ServeAndRecord(driver::Options options, const std::string& soundFile) {
  engine::Recording recording;
  const std::unique_ptr<engine::AudioOutput> recorder = engine::OpenRecorder(recording);
  options.sound = recorder.get();
  const bool saved = Serve(options);
  std::ofstream stream(soundFile, std::ios::binary);
  // The flush is part of the test, so a full disk is noticed here and not lost in the destructor.
  if (!(stream << recording.ToWav() << std::flush)) throw engine::FatalError(soundFile + ": cannot be written");
  return saved;
}

int Run(int argc, char** argv) {
  driver::Options options;
  std::string soundFile;
  if (!ReadOptions(argc, argv, options, soundFile)) return EXIT_SUCCESS;
  QuitOnSignals();
  const bool saved = soundFile.empty() ? Serve(options) : ServeAndRecord(options, soundFile);
  return saved && engine::faults::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  return platform::RunProgram("grimvale-drive", [&] { return Run(argc, argv); });
}
