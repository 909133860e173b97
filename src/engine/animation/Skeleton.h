#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A bone's placement relative to its parent.
struct BonePose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
};

BonePose Mix(const BonePose& from, const BonePose& to, float t);

/// A placement for each bone of a skeleton.
using Pose = std::vector<BonePose>;

/// A model's bones, parents before their children.
struct Skeleton {
  static constexpr int kNoBone = -1;

  struct Bone {
    std::string name;
    int parent = kNoBone;
  };

  /// kNoBone if there is none of that name.
  int Find(std::string_view name) const;
  /// Whether `bone` is `ancestor` or hangs under it. Every bone is within kNoBone.
  bool IsWithin(int bone, int ancestor) const;
  /// Each bone's place in the model's space.
  std::vector<Mat4> Place(const Pose& pose) const;

  std::vector<Bone> bones;
  Pose rest;
};

/// A motion of a skeleton, as keys with straight lines between them.
struct AnimationClip {
  enum class Property { Position, Rotation, Scale };
  struct Channel {
    int bone = 0;
    Property property = Property::Position;
    std::vector<float> times;
    std::vector<Vec4> values;
  };

  /// Sets what the clip has channels for, and leaves the rest of the pose alone.
  void Sample(float time, Pose& pose) const;

  std::string name;
  float length = 0;
  std::vector<Channel> channels;
};

}  // namespace engine
