/*
 * Turns the vehicle's kind into a weapon: pooled shells for the cannon, a shot through WaveManager
 * for the laser, contact damage and two looping sounds for the bulldozer. Init must come before
 * the first shot, because it chooses the weapon and creates the node that holds the shells.
 * PullTrigger makes the show of a shot and leaves the shot itself to CreateBullte. Shells and
 * blades both take their damage from StageDamage.
 */
#include "battle/player/Vehicle.h"

#include "battle/Target.h"
#include "battle/flow/WaveManager.h"
#include "core/manager/Manager_Medium.h"
#include "engine/render/Lights.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

namespace game {

REGISTER_COMPONENT(Vehicle);
REGISTER_COMPONENT(CarBullet);
REGISTER_COMPONENT(CarDozer);
REGISTER_COMPONENT(CarWheel);

namespace {

constexpr float kCannonRate = 0.5f;
constexpr float kShellSeconds = 0.5f;
constexpr float kShellRange = 40;
constexpr std::size_t kMostShells = 100;
constexpr float kBombSeconds = 0.8f;
constexpr float kMuzzleLight = 33;

constexpr float kLaserRate = 1;
constexpr float kLaserRange = 8;
constexpr int kLaserDamagePerStage = 20;

constexpr float kSecondSawDelay = 0.2f;
constexpr float kSway = 0.05f;
const Vec3 kWheelTurn{90, 0, 0};

constexpr std::string_view kStartSaws = "StartSaws";

/// Of a shell, or of a blade's touch.
float StageDamage() {
  // Grows by the same step with each stage: 100 on stage 1, 300 on stage 3.
  constexpr float kPerStage = 100;
  return static_cast<float>(Medium().currentSelectLevel) * kPerStage;
}

}  // namespace

void Vehicle::Describe(Fields& fields) {
  BIND(fields, go_carmodel, cannon, go_dozer, trans_fire, trans_fireslashA, trans_fireslashB, light_car, prefab_bullet);
}

void Vehicle::Init(eCarType carType) {
  _carType = carType;
  fireRate = carType == eCarType::Laser ? kLaserRate : kCannonRate;
  light_car->intensity = 0;
  bulletParent = Node::Create("BulletPool");
  const bool isDozer = carType == eCarType::Dozer;
  go_dozer->SetActive(isDozer);
  cannon->SetActive(!isDozer);
  if (isDozer) StartRoutine(kStartSaws, StartSaws());
}

void Vehicle::StartRocking() const { tween::LocalMoveX(go_carmodel, kSway, 1).Linear().Loops(kForever, Loop::Yoyo); }

Routine Vehicle::StartSaws() {
  _sow1 = Sound().PlayLoop("Sow");
  co_await Seconds(kSecondSawDelay);
  _sow2 = Sound().PlayLoop("Sow1");
}

void Vehicle::StopSaws() {
  // The routine goes first: if it were still waiting out its delay, it would start the second saw
  // after this call. Exchanging the handles for null lets the call be repeated.
  StopRoutine(kStartSaws);
  for (const Ref<AudioSource>& saw : {std::exchange(_sow1, nullptr), std::exchange(_sow2, nullptr)}) {
    if (saw) saw->Stop();
  }
}

void Vehicle::StartFire() {
  if (_carType != eCarType::Dozer) AutoWeapon::StartFire();
}

void Vehicle::StopFire() {
  AutoWeapon::StopFire();
  trans_fireslashA->SetActive(false);
  trans_fireslashB->SetActive(false);
}

void Vehicle::PullTrigger() {
  FlashSlash(trans_fireslashA, 1);
  FlashSlash(trans_fireslashB, 1);
  light_car->intensity = kMuzzleLight;
  tween::Field(light_car, &PointLight::intensity, 0.0f, kFlashSeconds).Linear();
  CreateBullte();
  Sound().Fire("TankAtk");
}

void Vehicle::CreateBullte() {
  if (_carType == eCarType::Laser) {
    WaveManager::Instance()->LaserShot(node, kLaserRange, Medium().currentSelectLevel * kLaserDamagePerStage);
  } else if (_carType != eCarType::Dozer) {
    NextShell()->Get<CarBullet>()->InitBullet(kShellSeconds, StageDamage(), kShellRange);
  }
}

Ref<Node> Vehicle::NextShell() {
  if (bulletPool.size() < kMostShells) {
    bulletPool.push_back(prefab_bullet->Clone(trans_fire->Position(), kNoRotation));
    bulletPool.back()->SetParent(bulletParent);
    return bulletPool.back();
  }
  // Once the pool is full, the index walks it in the order of creation: the 101st shot takes slot
  // 0, the 200th slot 99, and the 201st slot 0 again.
  Ref<Node> shell = bulletPool[bulletIndex];
  bulletIndex = (bulletIndex + 1) % kMostShells;
  // One that is still in the air must forget its trail and whom it has touched.
  shell->SetActive(false);
  shell->SetPosition(trans_fire->Position());
  shell->SetActive(true);
  return shell;
}

void CarBullet::Describe(Fields& fields) { BIND(fields, bomb); }

void CarBullet::InitBullet(float seconds, float damage, float fireRange) {
  _damage = damage;
  // A reused shell may still be in flight. Its old tween would go on moving it, and would hide it
  // in the middle of the new flight.
  tween::Kill(node);
  // The flight starts wherever the node stands, so the shell must already be at the muzzle. A
  // range of 40 in 0.5 seconds makes a speed of 80 a second.
  tween::Move(node, node->Position() + node->Forward() * fireRange, seconds).Linear().OnComplete(this, [this] {
    node->SetActive(false);
  });
}

void CarBullet::ContactEntered(Collider& other) {
  const Ref<Target> target = Target::Of(other);
  if (!target) return;
  Sound().PlayOneShot("BigBoom");
  target->TakeHit(_damage, true);
  bomb->Clone(target->node->Position(), kNoRotation)->Destroy(kBombSeconds);
}

void CarDozer::ContactEntered(Collider& other) {
  if (const Ref<Target> target = Target::Of(other)) target->TakeHit(StageDamage(), true);
}

// Scaled by the frame's time, the turn stays at 90 degrees a second at any frame rate.
void CarWheel::Update() { node->TurnSelf(kWheelTurn * Time::Delta()); }

}  // namespace game
