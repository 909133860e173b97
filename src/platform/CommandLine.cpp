/*
 * Sets up the command line with CLI11, and runs a program's body so that a standard exception
 * becomes one logged line and a failure code. The constructor registers the shared options, and
 * their callbacks write into the caller's LaunchOptions while Parse runs. Parse turns the
 * exceptions of CLI11 into its own answer or a FatalError.
 */
#include "platform/CommandLine.h"

#include <fmt/core.h>
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Faults.h"
#include "platform/Version.h"

namespace platform {
namespace {

std::optional<Size> ParseSize(std::string_view text) {
  constexpr int kLongestSide = 8192;
  // This has to come before the height, which is read from what is left: "540x960" leaves "960".
  const auto width = engine::ParseNumber<int>(engine::TakeUntil(text, 'x'));
  const auto height = engine::ParseNumber<int>(text);
  // Both sides must lie between 1 and 8192, so "0x960" is refused.
  if (!width || !height || std::min(*width, *height) < 1 || std::max(*width, *height) > kLongestSide) return {};
  return Size{*width, *height};
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description, LaunchOptions& options)
    : app_(std::make_unique<CLI::App>(description, program)) {
  app_->set_version_flag("--version", fmt::format("{} {}", program, Version()));
  Add("--data-dir", "DIR", "Where the save is kept (default: ~/.local/share/grimvale)", [&](const std::string& value) {
    options.dataFolder = value;
    return !value.empty();
  });
  Add("--config", "FILE", "The settings file (default: ~/.config/grimvale/config.json)", [&](const std::string& value) {
    options.settingsFile = value;
    return !value.empty();
  });
  Add("--size", "WxH", "The size of the picture in pixels, such as 540x960", [&](const std::string& value) {
    options.size = ParseSize(value);
    return options.size.has_value();
  });
  Add("--scene", "TestScene", "Start on the weapon range instead of the game", [&](const std::string& value) {
    options.scene = value;
    return !value.empty();
  });
  // A name without dashes makes this a positional argument. The link is stored as it came, without
  // a check.
  app_->add_option("LINK", options.link, "The deep link that opened the game");
}

CommandLine::~CommandLine() = default;

void CommandLine::Add(const std::string& name, const std::string& form, const std::string& help,
                      const std::function<bool(const std::string&)>& take) {
  // Captures by value, because the check runs during Parse, when the arguments of Add may be gone.
  const auto check = [=](const std::string& value) {
    if (!take(value)) throw CLI::ValidationError(fmt::format("expected {}, not \"{}\"", form, value));
  };
  // By default CLI11 refuses an option that is given twice. With take_all each value goes through
  // the check in turn, so the last --size wins.
  app_->add_option(name)->description(help)->type_name(form)->take_all()->each(check);
}

bool CommandLine::Parse(int argc, const char* const* argv) {
  try {
    app_->parse(argc, argv);
    return true;
  } catch (const CLI::Success& request) {
    // --help and --version arrive as exceptions too. Success is itself a ParseError, so it must be
    // caught first. This exit only prints the answer; it does not end the program.
    app_->exit(request);
  } catch (const CLI::ParseError& error) {
    throw engine::FatalError(fmt::format("{} (see --help)", error.what()));
  }
  return false;
}

namespace {

/// A frame frees megabytes that the next one needs again, and pages that went back to the system in between are slow to
/// get back. Only a block as large as a picture goes back at once.
void SettleHeap() {
#ifdef __GLIBC__
  constexpr int kMegabyte = 1 << 20;
  // Setting these by hand also stops glibc from moving the thresholds itself as large blocks are
  // freed. From 2 MB on, a block gets a mapping of its own; below that, up to 16 MB may lie free
  // at the top of the heap before it is trimmed.
  mallopt(M_MMAP_THRESHOLD, 2 * kMegabyte);
  mallopt(M_TRIM_THRESHOLD, 16 * kMegabyte);
#endif
}

}  // namespace

int RunProgram(const std::string& program, const std::function<int()>& body) {
  // A closed pipe or socket must not end the game before it has saved.
  std::signal(SIGPIPE, SIG_IGN);
  SettleHeap();
  try {
    return body();
  } catch (const std::exception& error) {
    std::string line = fmt::format("{}: {}", program, error.what());
    // The message of an exception may span several lines, and the report is to stay on one.
    std::ranges::replace(line, '\n', ' ');
    engine::logging::Report(line);
    return EXIT_FAILURE;
  }
}

}  // namespace platform
