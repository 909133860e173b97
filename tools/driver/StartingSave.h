#pragma once

#include <string>
#include <vector>

#include "engine/base/Calendar.h"
#include "platform/Device.h"

namespace driver {

/// Writes the save of a player who starts `today`, with each JSON object merged over it in turn. Throws a FatalError
/// for a patch that names a member the record does not have, and rather than replace a save that is already there.
void WriteStartingSave(const platform::Device& device, engine::DateTime today, const std::vector<std::string>& patches);

}  // namespace driver
