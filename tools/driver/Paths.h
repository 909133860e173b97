#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

// A path is object names joined by '/', each any active descendant of the one before. `name[k]` picks the k-th match
// and `#k` the k-th active child, from 0: "UIEquipPanel/BagRoot/#1".
namespace driver {

/// In the current world; absent if there is no such object.
engine::Ref<engine::Node> FindPath(std::string_view path);

/// A path that leads back to this active node.
std::string PathTo(const engine::Ref<engine::Node>& node);

}  // namespace driver
