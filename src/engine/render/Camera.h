#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Looks along its node's +z, and fills the 9:16 screen. Of several, the one that was enabled first shows.
class Camera : public Component {
 public:
  /// The one that shows; absent if there is none.
  static Ref<Camera> Main();

  /// Vertical, in degrees.
  float fieldOfView = 75;
  float nearPlane = 1;
  float farPlane = 200;
  /// Drains the colour from the scene, but not from the interface: from 0 to 1.
  float grayscale = 0;
  /// From 0, a plain perspective, to 1, where whatever stands above the ground is drawn straight up from its foot, as
  /// far across the screen as the ground beneath it. Seen from high above, a tall thing at the side then no longer
  /// leans out of the picture. Only x changes; depth and fog stay as they were.
  float upright = 0;

  /// From (0, 0) at the bottom left to (1, 1) at the top right; z is the distance ahead of the camera.
  Vec3 WorldToViewport(Vec3 point) const;
  /// In the pixels of kScreenSize, from the bottom left.
  Vec2 WorldToScreen(Vec3 point) const;
  /// In canvas units, from the middle.
  Vec2 WorldToCanvas(Vec3 point) const;
  /// A plain perspective, before `upright`: right for the ground, and for the bounds of what the camera sees.
  Mat4 WorldToClip() const;

  void Describe(Fields& fields) override;
  void Enabled() override;
  void Disabled() override;
};

}  // namespace engine
