#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/assets/Assets.h"

namespace engine {

struct Model;

/// The clip that plays, over those it is still fading in from. It keeps their times; the bones are worked out only for
/// whoever asks.
class ClipMixer {
 public:
  /// One run of a clip.
  struct Track {
    /// Whether the last step went over that moment of the clip.
    bool Passed(float moment) const;
    /// Whether the last step finished a round, or found it finished.
    bool ReachedEnd() const;

    /// None shows whatever lies under this mixer.
    const AnimationClip* clip = nullptr;
    bool loops = false;
    float speed = 1;
    float time = 0;
    float fadeSeconds = 0;

    float weight = 0;
    /// A clip that plays once holds its last frame.
    bool finished = false;
    /// The stretch that the last step covered, not wrapped.
    float stepFrom = 0;
    float stepTo = 0;
  };

  /// The clips must be this model's. What is playing carries on in the new model's clips of the same names.
  void Use(const Asset<Model>& model);
  void Start(Track track);
  void Clear() { tracks_.clear(); }
  /// The track started last, or null.
  Track* Lead() { return tracks_.empty() ? nullptr : &tracks_.back(); }
  const Track* Lead() const { return tracks_.empty() ? nullptr : &tracks_.back(); }

  void Advance(float seconds);
  /// Lays the tracks over `root` and the bones under it.
  void Apply(Pose& pose, int root = Skeleton::kNoBone) const;

 private:
  Asset<Model> model_;
  std::vector<Track> tracks_;
};

}  // namespace engine
