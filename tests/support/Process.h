#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/Paths.h"

namespace support {

/// The path of one of the programs that were built with the tests.
std::string Program(const std::string& name);

/// Polls until `holds` does. False if it still does not after a time that is generous even on a busy machine.
bool Eventually(const std::function<bool()>& holds);

/// Another program, running beside the test. If it has not ended by the end of the test, it is terminated.
class Process {
 public:
  explicit Process(const std::vector<std::string>& command, const std::string& input = "");
  Process(const Process&) = delete;
  ~Process();

  int Id() const { return id_; }
  void Signal(int signal) const;
  /// Waits for its end. Answers its exit code, or minus the signal that killed it.
  int Wait();
  /// What it has written so far.
  std::string Output() const { return files_.Read("output"); }
  std::string Errors() const { return files_.Read("errors"); }

 private:
  TempFolder files_;
  int id_ = 0;
};

/// An X server of the test's own. While it lives, DISPLAY names it.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();

  /// Runs xdotool on the game's window, once there is one; %1 in `commands` stands for it. Answers what was printed.
  static std::string Xdotool(const std::string& commands);

 private:
  Process server_;
  std::string outerDisplay_;
};

}  // namespace support
