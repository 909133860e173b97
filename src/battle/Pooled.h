#pragma once

#include <string>

#include "core/framework/Behaviour.h"

// Short ways to put a pooled object on the road. It is in its pose before its hooks run, and goes back to the pool
// after `seconds` of scaled time. Its pool key is its template's name unless another is given.
namespace game {

Ref<Node> PlacePooled(const Template& source, Vec3 position, Quat rotation, float seconds, const std::string& key = {});
Ref<Node> PlaceEffect(const std::string& name, Vec3 position, Quat rotation, float seconds,
                      const std::string& key = {});
Ref<Node> PlaceTrap(const std::string& name, Vec3 position, Quat rotation, float seconds, const std::string& key = {});

/// Starts the first particle system on the object or under it afresh, if there is one.
void PlayParticles(AnyNode object);

}  // namespace game
