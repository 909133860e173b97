// Barriers, fireballs, missiles and shots.
#include <algorithm>
#include <cmath>

#include "battle/enemies/Traps.h"
#include "battle/flow/UI_BattlePanel.h"
#include "battle/player/Player.h"
#include "engine/effects/Ribbons.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(Electric);
REGISTER_COMPONENT(BigElectric);
REGISTER_COMPONENT(ElectricTri);
REGISTER_COMPONENT(FireBall);
REGISTER_COMPONENT(FireBallX);
REGISTER_COMPONENT(Missile);
REGISTER_COMPONENT(Shot);
REGISTER_COMPONENT(Shot_Local);

namespace {

// Speeds are in units or degrees a second.
constexpr float kElectricSpeed = 10;
constexpr float kBarrierWidthScale = 0.8f;
/// Each of two barriers stands less than that much farther up the road than what came before.
constexpr int kBarrierStagger = 8;
constexpr float kTriangleSpin = 260;

/// A fireball's speeds are multiples of the road's.
constexpr float kFireBallAcross = 3;
constexpr float kFireBallDown = 2.64f;
/// It turns back at these x.
constexpr float kLimitL = -5;
constexpr float kLimitR = 5;

/// Of the pair down the road, and of each ball around the other.
constexpr float kFireBallXSpeed = 13;
constexpr float kBallSpeed = 360;

constexpr float kMissileSpeed = 13;
constexpr float kMaxRotateSpeed = 60;
constexpr int kMissileSpread = 40;
/// The seconds before a missile begins to home.
constexpr float kUnChaseTime = 0.5f;

const Vec3 kShotStart{0, 1.4f, 0};

void Narrow(Node& barrier) {
  const Vec3 scale = barrier.LocalScale();
  barrier.SetLocalScale({kBarrierWidthScale, scale.y, scale.z});
}

/// Stands a barrier on a whole x from `left` up to but not including `right`, somewhat beyond `after`.
void Stagger(Node& barrier, int left, int right, float after) {
  const int x = Chance().Range(left, right);
  const int beyond = Chance().Range(0, kBarrierStagger);
  Narrow(barrier);
  barrier.SetPosition({x, barrier.Position().y, after + static_cast<float>(beyond)});
}

/// The direction `from`, turned towards `to` by no more than that angle.
Vec3 TurnTowards(Vec3 from, Vec3 to, float degrees) {
  const float between = glm::degrees(std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f)));
  if (between <= degrees) return to;
  const Vec3 axis = Normalized(glm::cross(from, to));
  return AngleAxis(degrees, axis == kZero ? kUp : axis) * from;
}

}  // namespace

void Electric::Describe(Fields& fields) {
  Trap::Describe(fields);
  BIND(fields, Collider);
}

void Electric::Enabled() {
  Trap::Enabled();
  Narrow(*Collider);
}

void Electric::Update() { Advance(kElectricSpeed); }

void BigElectric::Describe(Fields& fields) {
  Trap::Describe(fields);
  BIND(fields, Collider0, Collider1);
}

void BigElectric::Enabled() {
  Trap::Enabled();
  Stagger(*Collider0, -4, -2, node->Position().z);
  Stagger(*Collider1, 2, 4, Collider0->Position().z);
}

void BigElectric::Update() { Advance(kElectricSpeed); }

void ElectricTri::Describe(Fields& fields) {
  Trap::Describe(fields);
  BIND(fields, Center);
}

void ElectricTri::Update() {
  Center->TurnSelf({0, 0, kTriangleSpin * Time::Delta()});
  Advance(kElectricSpeed);
}

void FireBall::Enabled() {
  Trap::Enabled();
  Head(/*left=*/true);
}

void FireBall::Update() {
  const float roadSpeed = UI_BattlePanel::Instance->SceneSpeed;
  node->MoveSelf(kForward * kFireBallAcross * roadSpeed * Time::Delta());
  Advance(kFireBallDown * roadSpeed);

  const float x = node->Position().x;
  if (_isToLeft ? x <= kLimitL : x >= kLimitR) Head(!_isToLeft);
}

void FireBall::Head(bool left) {
  _isToLeft = left;
  node->SetRotation(LookRotation(left ? -kRight : kRight));
}

void FireBallX::Describe(Fields& fields) {
  Trap::Describe(fields);
  BIND(fields, Ball1, Ball2, Center);
}

void FireBallX::Update() {
  const Vec3 hub = Center->Position();
  const Quat turn = AngleAxis(kBallSpeed * Time::Delta(), Center->Forward());
  for (Node* ball : {&*Ball1, &*Ball2}) ball->SetPose(hub + turn * (ball->Position() - hub), turn * ball->Rotation());
  Advance(kFireBallXSpeed);
}

void Missile::Enabled() {
  Trap::Enabled();
  node->SetLocalPosition(kZero);
  node->SetEuler({0, 180 + Chance().Range(-kMissileSpread, kMissileSpread), 0});
  _startDir = node->Forward();
  lifeTime = 0;
}

void Missile::Update() {
  lifeTime += Time::Delta();
  const Vec3 toPlayer = Player::Instance()->node->Position() - node->Position();
  const bool isHoming = lifeTime >= kUnChaseTime && toPlayer.z <= 0 && toPlayer != kZero;
  const Vec3 wanted = isHoming ? Normalized(toPlayer) : _startDir;
  const Vec3 heading = TurnTowards(node->Forward(), wanted, kMaxRotateSpeed * Time::Delta());
  node->SetPose(node->Position() + heading * kMissileSpeed * Time::Delta(), LookRotation(heading));
}

void Shot::Describe(Fields& fields) {
  Trap::Describe(fields);
  BIND(fields, Angle, Speed);
}

void Shot::Enabled() {
  Trap::Enabled();
  node->SetLocalPosition(kShotStart);
  if (Angle != kNoAngle) Aim({0, Angle, 0});
}

void Shot::Update() { node->MoveSelf(kForward * Speed * Time::Delta()); }

void Shot::Disabled() {
  node->SetLocalPosition(kShotStart);
  node->SetEuler({0, Angle, 0});
  if (const Ref<TrailRenderer> trail = node->GetInChildren<TrailRenderer>()) trail->Clear();
}

}  // namespace game
