/*
 * Keeps a renderer on the current world's roster just while it is enabled.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Stage.h"

namespace engine {

void Renderer::Enabled() { Stage::Current().renderers.Add(*this); }
void Renderer::Disabled() { Stage::Current().renderers.Remove(*this); }

}  // namespace engine
