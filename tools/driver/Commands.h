#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace driver {

class Driver;

/// Carries out one line, such as "tap UIMainPanel/Btn_start", and answers {"ok": true, ...} or {"ok": false, "error":
/// "..."}. Only a FatalError is thrown. A new command is a function and a row of the table in Commands.cpp.
nlohmann::ordered_json Execute(Driver& driver, std::string_view line);

/// An answer as one line. Bytes that are not UTF-8 are replaced.
std::string ToLine(const nlohmann::ordered_json& answer);

}  // namespace driver
