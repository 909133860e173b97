#pragma once

#include "core/framework/Behaviour.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class LowPassFilter;
}  // namespace engine

namespace game {

/// Works the scene's camera in a battle: its glides between the pose at the gate and the pose of play, the snow, and
/// the grey, muffled moment after the soldier is hit.
class BattleCamera final : public Behaviour {
 public:
  Ref<Camera> limitCamera;

  /// At the gate, in full colour, and with snow if the scene has any.
  void Reset();
  /// The intro. Answers the move, for its completion.
  Tween GlideToPlay();
  void JumpToPlay();
  void GlideAfterWin();
  /// On real time, since the game's stands still.
  void GlideAfterDeath();
  void GrayScreen();
  /// The place on the road that is seen at that point of the viewport.
  Vec3 RoadAt(Vec2 viewport) const;

  void Created() override;

 private:
  struct Pose;
  void JumpTo(const Pose& pose);
  Tween GlideTo(const Pose& pose, float turnSeconds, float moveSeconds, bool realTime);

  static const Pose kGatePose, kPlayPose;

  Ref<LowPassFilter> _audioFliter;
  Tween _grayScreenSeq;
};

}  // namespace game
