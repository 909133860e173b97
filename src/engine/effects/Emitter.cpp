/*
 * Reads the settings of one kind of particle and works out the quad of any such particle from its
 * seed and age alone. Drawing reseeds a generator, takes the particle's traits from it in a fixed
 * order, solves its flight in closed form and hands the resulting patch to the sprite. Nothing is
 * kept between frames, so a change to the order of draws changes the look of existing effects.
 */
#include "engine/effects/Emitter.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr const char* kPresets = "Particles/Presets";
constexpr float kFullTurn = 360;

float Draw(Random& random, Spread spread) { return random.Range(spread.x, spread.y); }

template <class T>
T Sample(const std::vector<T>& curve, float progress) {
  // With three values, progress 0.75 is place 1.5, halfway between the second and the third. A
  // curve of one value stays at index 0; an empty one must not get here.
  const float place = progress * static_cast<float>(curve.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return glm::mix(curve[before], curve[std::min(before + 1, curve.size() - 1)], place - static_cast<float>(before));
}

/// A unit vector `tilt` degrees off the axis, and `around` degrees around it.
Vec3 Tilted(Vec3 axis, float tilt, float around) {
  // The cross product vanishes for parallel vectors, so an axis close to x is crossed with up
  // instead.
  const Vec3 side = Normalized(glm::cross(axis, std::abs(axis.x) < 0.9f ? kRight : kUp));
  const Vec3 outward = AngleAxis(around, axis) * side;
  return axis * std::cos(glm::radians(tilt)) + outward * std::sin(glm::radians(tilt));
}

}  // namespace

void Emitter::Describe(Fields& fields) {
  look.Describe(fields);
  BIND(fields, like, delay, burst, rate, life, worldSpace, offset, box, radius);
  BIND(fields, direction, cone, speed, drag, gravity, orbit, floor);
  BIND(fields, facing, size, aspect, length, stretch, pivot, rotation, spin, framesPerSecond, tumble);
  BIND(fields, colors, tinted, colorOverLife, alphaOverLife, sizeOverLife);
}

void Emitter::Read(const Data& data) {
  if (data.Has("like")) {
    const Data presets = Data::Open(kPresets);
    const Data name = data["like"];
    if (!presets.Has(name.String())) name.Fail("no such preset");
    // The preset goes in first, so that the fields read below override it. It passes the same
    // checks on its own, and may itself be like another.
    Read(presets[name.String()]);
  }
  Fields::Of(*this).Read(data);
  if (colors.empty() || colorOverLife.empty() || alphaOverLife.empty() || sizeOverLife.empty()) {
    data.Fail("a list of colours or a curve is empty");
  }
  if (life.x <= 0 || life.y < life.x) data.Fail("life must be above zero, the shorter first");
  if (direction == kZero) data.Fail("direction must not be zero");
  direction = Normalized(direction);
}

Emitter::Flight Emitter::Fly(Random& random, const EmitterPose& pose, float age) const {
  // Drawn before the call below, since C++ leaves the order of arguments open and two draws there
  // could change places.
  const float tilt = Draw(random, cone);
  const Vec3 heading = Tilted(direction, tilt, random.Range(0.0f, kFullTurn));
  Vec3 start = heading * Draw(random, radius);
  for (int axis = 0; axis < 3; ++axis) start[axis] += box[axis] * (random.Value() - 0.5f);
  const Vec3 launch = heading * Draw(random, speed);
  const Quat turned = pose.rotation * AngleAxis(Draw(random, orbit) * age, direction);

  const float slowed = std::exp(-drag * age);
  // The integral of the slowing over the age: drag 2 gives 0.43 after one second and nears 0.5.
  // Without drag it would divide by zero, and the distance is simply the age.
  const float coasted = drag > 0 ? (1 - slowed) / drag : age;
  const Vec3 fall = -kUp * gravity * age;
  // Orbit turns the birth place and the launch, but neither the offset nor the fall, which stays
  // vertical in the world. Half the age times the final falling speed is the distance fallen.
  const Vec3 travel = pose.rotation * offset + turned * (start + launch * coasted) + fall * (age / 2);
  Flight flight{pose.position + travel * pose.scale, (turned * launch * slowed + fall) * pose.scale, turned * heading};
  if (floor && flight.position.y < *floor) {
    flight.position.y = *floor;
    flight.velocity.y = 0;
  }
  if (const Vec3 moving = Normalized(flight.velocity); moving != kZero) flight.heading = moving;
  return flight;
}

void Emitter::AppendParticle(std::vector<QuadVertex>& vertices, const DrawList& list, const EmitterPose& pose,
                             std::uint64_t seed, float age, Color tint) const {
  // The same seed gives the same traits at each age, as long as no draw is skipped or added
  // because of the age.
  Random random(seed);
  const float progress = age / Draw(random, life);
  if (progress < 0 || progress >= 1) return;

  const Flight flight = Fly(random, pose, age);
  const bool landed = floor && flight.position.y <= *floor;
  const float startTurn = Draw(random, rotation);
  // The spin is drawn even for a landed particle, or the draws after it would shift on landing.
  const float turn = startTurn + Draw(random, spin) * (landed ? 0 : age);
  const float height = Draw(random, size) * Sample(sizeOverLife, progress) * pose.scale;
  const float width = (length ? *length * pose.scale : height * aspect) + glm::length(flight.velocity) * stretch;
  const float tumbled = glm::radians(kFullTurn) * (random.Value() + tumble * age);

  Patch patch = Patch::Oriented(facing, list, pose.rotation, flight.heading, turn);
  // Below zero the cosine mirrors the picture, which shows its back.
  patch.right *= width * (tumble > 0 ? std::cos(tumbled) : 1);
  patch.up *= height;
  // Pivot 0 moves the centre half a width to the right, so that the left edge lies on the
  // particle.
  patch.centre = flight.position + patch.right * (0.5f - pivot);
  if (facing == Facing::View) patch.ClearGround(list);

  // The sum may run past the last frame; the cel wraps it round.
  const int frame = random.Range(0, look.sprite.FrameCount()) + FloorToInt(age * framesPerSecond);
  Color color = random.Pick(colors) * Sample(colorOverLife, progress) * (tinted ? tint : kWhite);
  color.a *= Sample(alphaOverLife, progress);
  patch.AppendTo(vertices, look.sprite, frame, color);
}

}  // namespace engine
