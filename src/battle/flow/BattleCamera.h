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
  /// The jolt of an enemy's death. It leaves the scene's camera in the pose of play.
  static Tween Shake();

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
  void JumpTo(Vec3 position, Vec3 angles);
  Tween GlideTo(Vec3 position, Vec3 angles, float moveSeconds, float turnSeconds, bool realTime);

  Ref<Camera> limitCamera;
  Ref<LowPassFilter> _audioFliter;
  Tween _grayScreenSeq;
};

}  // namespace game
