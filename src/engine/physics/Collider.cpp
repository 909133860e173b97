/*
 * Puts a collider into the current world's physics when it is enabled and takes it out again when
 * it is disabled.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Collider);
REGISTER_COMPONENT(Body);

void Collider::Describe(Fields& fields) { BIND(fields, shape, centre, size, radius, height, axis, touches); }

void Collider::Enabled() { Physics::Current().Add(*this); }

void Collider::Disabled() { Physics::Current().Remove(*this); }

}  // namespace engine
