/*
 * Hands out the version text that the build defines as GRIMVALE_VERSION.
 */
#include "platform/Version.h"

namespace platform {

std::string_view Version() { return GRIMVALE_VERSION; }

}  // namespace platform
