#pragma once

#include "engine/scene/Node.h"

namespace game {

/// Flashes a highlight three times, to show a player who has just lost where to get stronger. It ends hidden.
void BlinkHint(engine::AnyNode highlight);

}  // namespace game
