/*
 * Scrolls two pieces of road past the fighter and moves the door area at the same speed. SetPace
 * works out finalTime, which StartScroll and DriftDoor both read, so it has to come before either.
 * The same door area serves twice: LeaveDoor opens it and lets it drift off, and SetDoorPosZ puts
 * it ahead again for the end.
 */
#include "battle/flow/BattleRoad.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

struct LeafPlaces {
  Vec3 closed;
  float openX;
};

/// Far left, far right, near left, near right: the order of the door area's children.
const std::array<LeafPlaces, 4> kLeaves{{{{-3.57f, -3.256f, 12.78f}, -9.65f},
                                         {{3.42f, -3.256f, 12.78f}, 9.93f},
                                         {{-4.01f, -3.256f, -9.32f}, -10.61f},
                                         {{3.67f, -3.256f, -9.32f}, 9.89f}}};
constexpr float kLeafSeconds = 1;
constexpr float kFarPairOpenSeconds = 5;

const Vec2 kDoorOriginPos{0.68f, 5.77f};
constexpr float kDoorBehindCamera = 10;
constexpr float kDoorBehindLastWave = 23;
const Vec3 kTerrainStart{0, 8.2f, -78};

}  // namespace

REGISTER_COMPONENT(BattleRoad);

void BattleRoad::Describe(Fields& fields) {
  BIND(fields, sceneLength);
  // The scene's value is the walking time; SetPace derives the field finalTime from it.
  fields.Add("finalTime", originFinalTime);
}

void BattleRoad::Created() {
  terrain_last = Scenes::Current().Find("场景A");
  terrain_next = Scenes::Current().Find("场景B");
  door = Scenes::Current().Find("连接区");
  for (std::size_t i = 0; i < leaves.size(); ++i) leaves[i] = door->Child(static_cast<int>(i));
  Listen(eEventTypeEnum::CreateDoor, &BattleRoad::SetDoorPosZ);
}

void BattleRoad::Reset(float cameraZ) {
  terrain_last->SetPosition(kTerrainStart);
  terrain_next->SetPosition(kTerrainStart + kForward * sceneLength);
  for (std::size_t i = 0; i < leaves.size(); ++i) {
    tween::Kill(leaves[i]);
    leaves[i]->SetLocalPosition(kLeaves[i].closed);
  }
  door->SetLocalPosition({kDoorOriginPos, cameraZ - kDoorBehindCamera});
}

float BattleRoad::SetPace(float factor) {
  // At a factor of 2 and 32 seconds on foot, a piece passes in 16 seconds. The factor must not be
  // 0.
  finalTime = originFinalTime / factor;
  return sceneLength / finalTime;
}

void BattleRoad::StartScroll() {
  _unend.Stop();
  _unend = StartRoutine(Unend(finalTime, sceneLength, terrain_last, terrain_next));
}

void BattleRoad::StopScroll() {
  _unend.Stop();
  // The leaves are left alone, so a pair that is still opening or closing finishes.
  for (const Ref<Node>& moving : {terrain_last, terrain_next, door}) tween::Kill(moving);
}

void BattleRoad::LeaveDoor() {
  DoorStartGame1();
  DriftDoor();
  After(Seconds(kFarPairOpenSeconds), [this] { DoorStartGame2(); });
}

void BattleRoad::SetDoorPosZ(float z) {
  // Otherwise an earlier drift would go on moving the area away from its new place.
  tween::Kill(door);
  door->SetActive(true);
  door->SetPosition({kDoorOriginPos, z + kDoorBehindLastWave});
  DriftDoor();
}

void BattleRoad::DoorStartGame1() { MoveLeaves(Pair::Far, true); }

void BattleRoad::DoorStartGame2() { MoveLeaves(Pair::Far, false); }

void BattleRoad::DoorEndGame1() { MoveLeaves(Pair::Near, true); }

void BattleRoad::MoveLeaves(Pair pair, bool open) {
  // Far is leaves 0 and 1, Near is 2 and 3, as in kLeaves.
  const std::size_t left = pair == Pair::Far ? 0 : 2;
  for (const std::size_t i : {left, left + 1}) {
    tween::Kill(leaves[i]);
    tween::MoveX(leaves[i], open ? kLeaves[i].openX : kLeaves[i].closed.x, kLeafSeconds);
  }
}

// One sceneLength in finalTime is the speed that SetPace answers, and the linear ease keeps the
// area in step with the road.
void BattleRoad::DriftDoor() { tween::MoveZ(door, door->Position().z - sceneLength, finalTime).Linear(); }

}  // namespace game
