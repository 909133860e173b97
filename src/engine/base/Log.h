#pragma once

#include <string_view>

// The game's log, on standard error. Faults are printed whether or not it is on.
namespace engine::logging {

void SetEnabled(bool enabled);
bool Enabled();
void Info(std::string_view line);
void Error(std::string_view line);
/// Something the player must be told even with the log off, such as a save that could not be written.
void Report(std::string_view line);

}  // namespace engine::logging
