#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Light from far away.
struct DirectionalLight {
  void Describe(Fields& fields);

  /// The direction in which the light lies.
  Vec3 from{0, 1, 0};
  Color color = kWhite;
  float intensity = 1;
};

/// The daylight of a place: a warm key, a cool fill, and what the sky and the ground throw back.
struct Daylight {
  DirectionalLight key{{-0.45f, 0.8f, -0.4f}, {1, 0.94f, 0.85f, 1}, 0.9f};
  DirectionalLight fill{{0.7f, 0.2f, -0.3f}, {0.66f, 0.72f, 0.9f, 1}, 0.32f};
  Color skyLight{0.58f, 0.6f, 0.66f, 1};
  Color groundLight{0.52f, 0.48f, 0.48f, 1};
  /// Catches the outlines of whatever has a "_RimColor".
  Color rimLight{1, 0.96f, 0.9f, 1};
};

/// A scene's daylight and fog. The sky has the fog's colour, so that what lies beyond `fogEnd` cannot be told from it.
/// Of several, the one enabled last holds: a scene that is loaded behind a menu brings its look along.
class Atmosphere : public Component, public Daylight {
 public:
  /// The one that holds; absent if there is none.
  static Ref<Atmosphere> Find();
  /// The same, but where there is none the main scene is given one.
  static Ref<Atmosphere> Main();

  Color fogColor{0.5f, 0.55f, 0.62f, 1};
  /// Distances ahead of the camera, between which the fog thickens evenly.
  float fogStart = 30;
  float fogEnd = 43;

  void Describe(Fields& fields) override;
  void Enabled() override;
  void Disabled() override;
};

/// A light at its node, such as a muzzle's. Only the two strongest shine at a time.
class PointLight : public Component {
 public:
  /// A part below zero takes that colour out of the daylight.
  Color color{1, 0.75f, 0.4f, 1};
  /// At 1 it is as bright as daylight, close up. However high it goes, colours do not burn out.
  float intensity = 1;
  /// Where it has faded to nothing, in world units.
  float range = 8;

  void Describe(Fields& fields) override;
  void Enabled() override;
  void Disabled() override;
};

}  // namespace engine
