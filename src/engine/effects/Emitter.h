#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/effects/Look.h"

namespace engine {

/// What each particle draws a number from: [low, high] in a file, or one number for both.
using Spread = Vec2;

/// Where an emitter stood at some moment.
struct EmitterPose {
  Vec3 position{0};
  Quat rotation{kNoRotation};
  float scale = 1;
};

/// One kind of particle in an effect: the smoke of a blast, or its sparks. A particle has no state: where it is and how
/// it looks follow from its seed and its age, so it costs nothing until it is drawn.
///
/// Lengths are in the node's own units, times in seconds, angles in degrees.
struct Emitter {
  void Describe(Fields& fields);
  void Read(const Data& data);

  /// Adds the quad of one particle, unless it has died.
  void AppendParticle(std::vector<QuadVertex>& vertices, const DrawList& list, const EmitterPose& pose,
                      std::uint64_t seed, float age, Color tint) const;

  /// A preset of Particles/Presets.json, over which the other fields are laid.
  std::string like;
  Look look;

  // Birth.

  /// How long after the system starts this emitter does.
  float delay = 0;
  /// Particles at the start, and again at that of each loop.
  int burst = 0;
  /// Particles a second while the system runs.
  float rate = 0;
  Spread life{1};
  /// Particles stay where they were born when the node moves on.
  bool worldSpace = false;
  Vec3 offset{0};
  /// The size of the box around `offset` in which they are born.
  Vec3 box{0};
  /// How far along their heading they are born.
  Spread radius{0};

  // Motion.

  Vec3 direction{kUp};
  /// The angle between a particle's heading and `direction`: [0, 180] is a ball, 90 a flat ring.
  Spread cone{0};
  Spread speed{0};
  /// The rate at which speed dies away; a particle gets speed / drag far.
  float drag = 0;
  /// Downward in the world; below zero for what rises.
  float gravity = 0;
  /// Degrees a second around `direction`.
  Spread orbit{0};
  /// The world height that they come to rest on.
  std::optional<float> floor;

  // Appearance. A list "over life" is a curve through evenly spaced values.

  Facing facing = Facing::View;
  /// The picture's height.
  Spread size{1};
  /// Its width over its height.
  float aspect = 1;
  /// Its width, if that is not to follow the size: the reach of a beam.
  std::optional<float> length;
  /// Widens it by the way it flies in that many seconds.
  float stretch = 0;
  /// The point of the picture that lies on the particle, from 0 at its left edge to 1 at its right.
  float pivot = 0.5f;
  Spread rotation{0};
  Spread spin{0};
  /// With none, each particle keeps one frame of the picture, chosen by chance.
  float framesPerSecond = 0;
  /// Each particle takes one of these.
  std::vector<Color> colors{kWhite};
  /// Whether the system's start colour applies.
  bool tinted = true;
  std::vector<Color> colorOverLife{kWhite};
  std::vector<float> alphaOverLife{1};
  std::vector<float> sizeOverLife{1};
  /// Turns it over that many times a second, as a flake or a coin does.
  float tumble = 0;

 private:
  struct Flight {
    Vec3 position;
    Vec3 velocity;
    /// Where it points, even at rest.
    Vec3 heading;
  };
  Flight Fly(Random& random, const EmitterPose& pose, float age) const;
};

}  // namespace engine
