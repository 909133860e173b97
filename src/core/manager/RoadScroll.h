#pragma once

#include "core/framework/Behaviour.h"

namespace game {

/// The length of one piece of road.
inline constexpr float kSceneLength = 135.93f;
/// The seconds a piece takes to pass behind the menu.
inline constexpr float kMenuFinalTime = 100;

/// Scrolls two pieces of road towards the player for ever, each taking `finalTime` to pass and then jumping ahead of
/// the other. Absent pieces are looked up in the scene by name. Ends when a piece is destroyed.
Routine Unend(float finalTime, float sceneLength, Ref<Node> terrain_1 = {}, Ref<Node> terrain_2 = {});

}  // namespace game
