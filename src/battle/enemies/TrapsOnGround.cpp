// Pools of poison, the pods that leave them, and the zone of frost.
#include <algorithm>

#include "battle/enemies/Traps.h"
#include "battle/flow/UI_BattlePanel.h"
#include "battle/flow/WaveManager.h"
#include "battle/player/Player.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(PosionTrap);
REGISTER_COMPONENT(BigPosionTrap);
REGISTER_COMPONENT(SlowTrap);

namespace {

/// Pods land in an ellipse on the road's middle: that far to each side, and twice as far up and down the road.
constexpr float kScatter = 8;
constexpr float kFlightSeconds = 0.8f;
constexpr float kRiseSeconds = 0.4f;
constexpr float kFallSeconds = 0.35f;
/// The top of a pod's arc for each unit that it flies, and the height from which it settles.
constexpr float kLoft = 0.2f;
constexpr float kSettlingHeight = 0.1f;

Vec2 PointInUnitCircle() {
  while (true) {
    Vec2 point;
    point.x = Chance().Range(-1.0f, 1.0f);
    point.y = Chance().Range(-1.0f, 1.0f);
    if (glm::length(point) <= 1) return point;
  }
}

}  // namespace

void PosionTrap::Update() {
  const UI_BattlePanel& battle = *UI_BattlePanel::Instance;
  if (battle.IsSceneMoving) Advance(battle.SceneSpeed);
}

void BigPosionTrap::Describe(Fields& fields) {
  PosionTrap::Describe(fields);
  BIND(fields, FlyEffs, Marks, Traps, Spurting, SpawnEffets);
}

void BigPosionTrap::Enabled() {
  PosionTrap::Enabled();
  for (size_t pod = 0; pod < FlyEffs.size(); ++pod) {
    const Vec2 point = PointInUnitCircle();
    Lob(pod, {kScatter * point.x - node->Position().x, 0, 2 * kScatter * point.y});
  }
}

// The spawner says what the pods hold only once they are in the air.
void BigPosionTrap::LateUpdate() {
  for (size_t pod = 0; pod < FlyEffs.size(); ++pod) {
    const Node& flying = *FlyEffs[pod];
    flying.Find("Poison")->SetActive(!spawnSpider);
    flying.Find("Egg")->SetActive(spawnSpider);
    Marks[pod]->SetActive(flying.IsActive() && !spawnSpider);
  }
}

void BigPosionTrap::Disabled() { tween::Kill(this); }

void BigPosionTrap::Lob(size_t pod, Vec3 landing) {
  for (const auto* parts : {&Marks, &Traps, &Spurting, &SpawnEffets}) {
    parts->at(pod)->SetActive(false);
    parts->at(pod)->SetLocalPosition(landing);
  }

  const Ref<Node>& flying = FlyEffs[pod];
  flying->SetLocalPosition(kZero);
  flying->SetActive(true);
  Sequence(this)
      .Append(tween::LocalMoveY(flying, kLoft * glm::length(landing), kRiseSeconds))
      .Append(tween::LocalMoveY(flying, kSettlingHeight, kFallSeconds).Ease(Ease::InQuad))
      .Append(tween::LocalMoveY(flying, 0, kFlightSeconds - kRiseSeconds - kFallSeconds))
      .Insert(0, tween::LocalMoveX(flying, landing.x, kFlightSeconds))
      .Insert(0, tween::LocalMoveZ(flying, landing.z, kFlightSeconds))
      .OnComplete(this, [this, pod] { Land(pod); });
}

void BigPosionTrap::Land(size_t pod) {
  FlyEffs[pod]->SetActive(false);
  if (spawnSpider) {
    WaveManager::Instance()->IntanceSmallSpider(FlyEffs[pod]->Position());
    SpawnEffets[pod]->SetActive(true);
  } else {
    Spurting[pod]->SetActive(true);
    Traps[pod]->SetActive(true);
  }
}

void SlowTrap::ContactEntered(Collider& other) {
  if (_held || !other.HasTag("Player")) return;
  _held = other.node->GetInParents<Player>();
  if (_held->SlowTrapCount <= 0) {
    _held->SlowTrapCount = 0;
    EventCenter::Broadcast(eEventTypeEnum::GetBuff, BuffType::DownSpeed, true);
  }
  ++_held->SlowTrapCount;
}

void SlowTrap::ContactLeft(Collider& other) {
  if (other.HasTag("Player")) Release();
}

void SlowTrap::Update() {
  if (EnemyFollow) node->SetPosition(EnemyFollow->Position());
}

void SlowTrap::Disabled() { Release(); }

void SlowTrap::Release() {
  const Ref<Player> player = std::exchange(_held, nullptr);
  if (!player) return;
  player->SlowTrapCount = std::max(player->SlowTrapCount - 1, 0);
  if (player->SlowTrapCount == 0) EventCenter::Broadcast(eEventTypeEnum::GetBuff, BuffType::DownSpeed, false);
}

}  // namespace game
