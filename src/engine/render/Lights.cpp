/*
 * Registers the light components and keeps the current Stage's lists of them: enabling adds one,
 * disabling removes it, so lookups see only what is enabled.
 */
#include "engine/render/Lights.h"

#include "engine/render/Stage.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Atmosphere);
REGISTER_COMPONENT(PointLight);

void DirectionalLight::Describe(Fields& fields) { BIND(fields, from, color, intensity); }

// Each atmosphere visited replaces the one before, so the last in the list is returned, or an
// empty Ref when the list has none.
Ref<Atmosphere> Atmosphere::Find() {
  Ref<Atmosphere> last;
  Stage::Current().atmospheres.ForEach([&](Atmosphere& atmosphere) { last = atmosphere; });
  return last;
}

Ref<Atmosphere> Atmosphere::Main() {
  const Ref<Atmosphere> found = Find();
  return found ? found : Node::Create("Atmosphere")->Add<Atmosphere>();
}

void Atmosphere::Describe(Fields& fields) {
  BIND(fields, key, fill, skyLight, groundLight, rimLight, fogColor, fogStart, fogEnd);
}
void Atmosphere::Enabled() { Stage::Current().atmospheres.Add(*this); }
void Atmosphere::Disabled() { Stage::Current().atmospheres.Remove(*this); }

void PointLight::Describe(Fields& fields) { BIND(fields, color, intensity, range); }
void PointLight::Enabled() { Stage::Current().lights.Add(*this); }
void PointLight::Disabled() { Stage::Current().lights.Remove(*this); }

}  // namespace engine
