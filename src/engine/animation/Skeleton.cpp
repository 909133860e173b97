/*
 * Does the arithmetic on poses: it blends them, samples keyed clips into them and turns placements
 * relative to a parent into places in the model's space. Place and IsWithin both rely on each
 * parent having a lower index than its children.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

/// Along the chord, which for neighbouring keys and short fades looks the same as the arc and costs far less.
Quat MixRotations(Quat from, Quat to, float t) {
  // A quaternion and its negative are the same rotation, so the sign is flipped where needed to
  // turn the shorter way. The sum is shorter than a unit quaternion and must be normalized.
  return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

// Keys store x, y, z, w, while the constructor takes w first.
Quat AsRotation(Vec4 key) { return {key.w, key.x, key.y, key.z}; }

}  // namespace

BonePose Mix(const BonePose& from, const BonePose& to, float t) {
  return {glm::mix(from.position, to.position, t), MixRotations(from.rotation, to.rotation, t),
          glm::mix(from.scale, to.scale, t)};
}

int Skeleton::Find(std::string_view name) const {
  // If names repeat, the first bone wins.
  const auto found = std::ranges::find(bones, name, &Bone::name);
  return found == bones.end() ? kNoBone : static_cast<int>(found - bones.begin());
}

// Climbing can stop once the index is no longer above the ancestor's. For kNoBone, which is -1, it
// runs past the root and ends in a match.
bool Skeleton::IsWithin(int bone, int ancestor) const {
  while (bone > ancestor) bone = bones[bone].parent;
  return bone == ancestor;
}

std::vector<Mat4> Skeleton::Place(const Pose& pose) const {
  std::vector<Mat4> places(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    Mat4 local = glm::mat4_cast(pose[i].rotation);
    // Scaling the columns of the rotation applies the scale before the turn.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= pose[i].scale[axis];
    local[3] = Vec4(pose[i].position, 1);
    places[i] = bones[i].parent == kNoBone ? local : places[bones[i].parent] * local;
  }
  return places;
}

void AnimationClip::Sample(float time, Pose& pose) const {
  for (const Channel& channel : channels) {
    const std::vector<float>& times = channel.times;
    // The last key is left out of the search, so `next` is a valid index even past the end; a
    // channel needs at least one key. With keys at 0, 1 and 2, time 1.5 gives keys 1 and 2 and a t
    // of 0.5, and time 5 gives the same keys with t held at 1.
    const std::size_t next = std::upper_bound(times.begin(), times.end() - 1, time) - times.begin();
    const std::size_t last = next == 0 ? 0 : next - 1;
    const float span = times[next] - times[last];
    // Before the first key both indices are 0 and the span is 0, so the first key holds.
    const float t = span > 0 ? std::min((time - times[last]) / span, 1.0f) : 0;
    const Vec4 from = channel.values[last];
    const Vec4 to = channel.values[next];
    BonePose& bone = pose[channel.bone];
    switch (channel.property) {
      case Property::Position: bone.position = glm::mix(from, to, t); break;
      case Property::Rotation: bone.rotation = MixRotations(AsRotation(from), AsRotation(to), t); break;
      case Property::Scale: bone.scale = glm::mix(from, to, t); break;
    }
  }
}

}  // namespace engine
