#include "engine/base/Log.h"

#include <cstdio>
#include <string>

namespace engine::logging {
namespace {

bool isOn = true;

// Not fmt::print, which throws when standard error is closed.
void Print(std::string_view label, std::string_view line) {
  const std::string text = std::string(label).append(line).append("\n");
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

void SetEnabled(bool enabled) { isOn = enabled; }
bool Enabled() { return isOn; }

void Info(std::string_view line) {
  if (isOn) Print("", line);
}

void Error(std::string_view line) {
  if (isOn) Print("error: ", line);
}

void Report(std::string_view line) { Print("", line); }

}  // namespace engine::logging
