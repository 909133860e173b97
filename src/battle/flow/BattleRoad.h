#pragma once

#include <array>

#include "core/framework/Behaviour.h"
#include "core/manager/RoadScroll.h"

namespace game {

/// The ground of a battle: the two pieces of road that scroll past, and the door area that rides on them. The fighter
/// leaves through the area's far pair of leaves as a level begins, and meets its near pair at the end.
class BattleRoad final : public Behaviour {
 public:
  Ref<Node> door;

  /// Puts the road at its start, with the closed door area around a camera at that z.
  void Reset(float cameraZ);
  /// Scrolls at that multiple of the walking pace from the next StartScroll on, and answers the speed.
  float SetPace(float factor);
  void StartScroll();
  /// Stops the door area too.
  void StopScroll();

  /// Opens the far pair, lets the door area drift away, and closes the pair behind the fighter.
  void LeaveDoor();
  /// Sends the door area down the road, behind a last wave that reaches to `z`.
  void SetDoorPosZ(float z);
  /// Opens the near pair.
  void DoorEndGame1();

  void Describe(Fields& fields) override;
  void Created() override;

 private:
  enum class Pair { Far, Near };
  /// Open and close the far pair.
  void DoorStartGame1();
  void DoorStartGame2();
  void MoveLeaves(Pair pair, bool open);
  void DriftDoor();

  float sceneLength = kSceneLength;
  /// The seconds that a piece takes to pass: on foot, and in this level.
  float originFinalTime = 32;
  float finalTime = 0;

  Ref<Node> terrain_last, terrain_next;
  RoutineHandle _unend;
  std::array<Ref<Node>, 4> leaves;
};

}  // namespace game
