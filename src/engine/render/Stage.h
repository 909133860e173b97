#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace engine {

class Atmosphere;
class Camera;
class PointLight;

/// What a world has to show. Components enter it while they are enabled.
struct Stage final : System {
  static Stage& Current() { return World::Current().Get<Stage>(); }

  Roster<Renderer> renderers;
  /// Painted in the order they entered.
  Roster<Overlay> overlays;
  Roster<Camera> cameras;
  Roster<Atmosphere> atmospheres;
  Roster<PointLight> lights;
};

}  // namespace engine
