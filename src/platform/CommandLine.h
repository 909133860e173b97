#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/LaunchOptions.h"

namespace CLI {
class App;
}

namespace platform {

/// Reads the options that the game and the driver share, and any that a program adds.
class CommandLine {
 public:
  /// `options` must outlive this.
  CommandLine(const std::string& program, const std::string& description, LaunchOptions& options);
  ~CommandLine();

  /// An option with one value, which --help shows as `form`. `take` is called each time it is given, and answers
  /// false to refuse the value.
  void Add(const std::string& name, const std::string& form, const std::string& help,
           const std::function<bool(const std::string&)>& take);
  /// False when --help or --version has been answered, and nothing is left to do. A bad option is a FatalError.
  bool Parse(int argc, const char* const* argv);

 private:
  std::unique_ptr<CLI::App> app_;
};

/// Runs a program's body and answers its exit code. An exception ends it with one line and a failure.
int RunProgram(const std::string& program, const std::function<int()>& body);

}  // namespace platform
