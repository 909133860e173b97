#include "battle/player/ShoulderGuns.h"

#include <cmath>

#include "battle/flow/WaveManager.h"
#include "battle/player/AutoWeapon.h"
#include "battle/player/FireArea.h"
#include "battle/player/Player.h"
#include "battle/player/Volley.h"
#include "core/manager/Manager_Medium.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(ShoulderGuns);

namespace {

constexpr float kRange = 40;
constexpr float kVolume = 0.5f;
constexpr float kSlashScale = 0.2f;
/// A shoulder gun deals that share of what a gun of that base damage would.
constexpr int kBaseDamage = 100;
constexpr float kDamageShare = 0.25f;
/// The shotgun's damage is shared out among this many pellets, though it fires fewer.
constexpr int kPelletShares = 6;

constexpr BuffType kShoulderKinds[] = {BuffType::ShoulderF, BuffType::ShoulderH, BuffType::ShoulderL,
                                       BuffType::ShoulderS, BuffType::ShoulderR};

struct ShoulderKind {
  /// Seconds between shots.
  float rate;
  std::string_view sound = {};
  /// For those that shoot bullets, all but the rate and the damage.
  Volley volley = {};
};

const ShoulderKind& KindOf(BuffType type) {
  static const std::map<BuffType, ShoulderKind> kKinds = {
      {BuffType::ShoulderF, {0.1f}},
      {BuffType::ShoulderH, {0.3f, "JiQiang", {.shot = {.range = kRange, .flyTime = 0.2f, .tailDistance = 0.01f}}}},
      {BuffType::ShoulderL, {0.05f, "LaserShot"}},
      {BuffType::ShoulderS,
       {0.5f,
        "PenZi",
        {.num = 4, .angle = 30, .shot = {.range = kRange, .flyTime = 0.6f, .tailDistance = 0.02f, .isSmall = true}}}},
      {BuffType::ShoulderR,
       {0.7f,
        "TankAtk",
        {.bullet = "shoulderrocketbullet",
         .shot = {.range = kRange, .flyTime = 0.5f, .willBomb = true, .isSmall = true}}}},
  };
  return kKinds.at(type);
}

bool HasTarget(BuffType kind) {
  if (kind == BuffType::ShoulderF) return true;
  if (kind == BuffType::ShoulderS) return !WaveManager::Instance()->LiveEnemys.empty();
  return Player::Instance()->CanUavAtk;
}

}  // namespace

void ShoulderGuns::Describe(Fields& fields) {
  BIND(fields, go_shoulders, trans_shoulderFire, ps_shoulderLights, ps_shoulderFlames);
}

bool ShoulderGuns::Mount(BuffType kind) {
  const int mount = shoulderNum++;
  if (mount >= std::ssize(trans_shoulderFire)) return false;
  const Ref<Node> gun = go_shoulders.at(mount);
  gun->SetActive(true);
  // A mount holds a model of every kind, each named after its kind, and shows the one it carries.
  for (const BuffType shown : kShoulderKinds) gun->Find(NameOf(shown))->SetActive(shown == kind);
  if (kind == BuffType::ShoulderF) ps_shoulderFlames.at(mount)->node->SetActive(true);
  StartRoutine(std::string(NameOf(kind)) + "Fire", KeepFiring(kind, mount));
  return true;
}

void ShoulderGuns::SetLevel(int lv) {
  const auto damage = [lv](int pellets) {
    return Medium().TalentFactor(TalentType::Shoulder) * Medium().GetDamage(kBaseDamage, lv, 0, 1, 0, pellets, false) *
           kDamageShare;
  };
  _damagePerSecond = damage(1);
  _pelletDamagePerSecond = damage(kPelletShares);
}

void ShoulderGuns::CeaseFire() {
  StopAllRoutines();
  for (const Ref<ShoulderFireAuto>& flame : ps_shoulderFlames) flame->ShutOff();
}

Routine ShoulderGuns::KeepFiring(BuffType kind, int mount) {
  for (Cadence cadence;;) {
    if (HasTarget(kind)) Fire(kind, mount);
    co_await cadence.Next(KindOf(kind).rate);
  }
}

void ShoulderGuns::Fire(BuffType kind, int mount) {
  const ShoulderKind& gun = KindOf(kind);
  const float damage = (kind == BuffType::ShoulderS ? _pelletDamagePerSecond : _damagePerSecond) * gun.rate;
  // The flamer's critical ticks are shown as such, but deal no more.
  if (kind == BuffType::ShoulderF) return ps_shoulderFlames.at(mount)->Damage(std::floor(damage), GetCritResult());

  const Ref<Node> firePoint = trans_shoulderFire.at(mount);
  Sound().PlayOneShot(gun.sound, kVolume);
  if (kind == BuffType::ShoulderL) {
    LightFire(firePoint->Position(), node->Forward(), damage, kRange);
    return ps_shoulderLights.at(mount)->Play();
  }

  if (kind != BuffType::ShoulderR) FlashSlash(firePoint->Child(0), kSlashScale);
  Volley volley = gun.volley;
  volley.rate = gun.rate;
  volley.shot.damage = damage;
  FireRealBullet(*this, firePoint, volley);
}

}  // namespace game
