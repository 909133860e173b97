#pragma once

#include <string_view>

namespace platform {

/// The project's version, as the build gives it.
std::string_view Version();

}  // namespace platform
