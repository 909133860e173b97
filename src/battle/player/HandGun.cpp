/*
 * Adapts one hand-held weapon to whichever gun is equipped. Equip looks the type up in a table for
 * its sound, muzzle points and shot flags, and the methods that fire branch on the current type.
 * PullTrigger plays the recoil and lets the shot go partway into it, while StartFire and StopFire
 * also run the continuous stream of shell cases or flame. Init has to come first, since it fetches
 * the animator and clones the stun gun's bolt.
 */
#include "battle/player/HandGun.h"

#include <algorithm>

#include "battle/player/ChainBolt.h"
#include "battle/player/FireArea.h"
#include "core/data/Rows.h"
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

/// Where a gun's bullets, flash and shell cases come from, in the soldier's own space.
struct Muzzle {
  // All three move with the equipped gun; the glow on the road has a place of its own.
  Vec3 bullet, flash, cases;
};

const Vec3 kChamber{0.042f, 1.086f, 0.647f};
const Muzzle kPistolMuzzle{kChamber, {0.042f, 0.976f, 1.14f}, {0.042f, 1.061f, 1.048f}};
const Muzzle kRifleMuzzle{kChamber, {0.057f, 1.024f, 1.57f}, {0.052f, 1.124f, 1.106f}};
const Muzzle kShotgunMuzzle{{0.042f, 1.151f, 1.625f}, {0.056f, 1.056f, 1.706f}, {0.053f, 1.124f, 1.087f}};
const Muzzle kMachineGunMuzzle{kChamber, {0.042f, 1.124f, 1.381f}, {0.042f, 1.124f, 1.076f}};
const Muzzle kLongMuzzle{kChamber, {0.056f, 1.022f, 1.991f}, {0.042f, 1.124f, 1.076f}};
const Muzzle kRocketMuzzle{{0.162f, 1.25f, 0.801f}, {0.182f, 1.19f, 1.342f}, {0.157f, 1.124f, 0.875f}};
const Muzzle kHeavyMuzzle{{0.317f, 0.631f, 0.431f}, {0.32f, 0.661f, 1.511f}, {0.334f, 0.64f, 0.565f}};

struct GunKind {
  WeaponEnum type;
  std::string_view sound;
  /// Null for a gun that has no use for one.
  const Muzzle* muzzle;
  // Both flags are copied to each shot by MakeShot.
  bool pierces = false;
  bool explodes = false;
};

constexpr GunKind kGunKinds[] = {
    {weapon::kPistol, "ShouQiang", &kPistolMuzzle},
    {weapon::kRifle, "BuQiang", &kRifleMuzzle},
    {weapon::kShotgun, "PenZi", &kShotgunMuzzle},
    {weapon::kMachineGun, "JiQiang", &kMachineGunMuzzle},
    {.type = weapon::kSniperRifle, .sound = "Ju", .muzzle = &kLongMuzzle, .pierces = true},
    {.type = weapon::kRocketLauncher, .sound = "TankAtk", .muzzle = &kRocketMuzzle, .explodes = true},
    {.type = weapon::kLaserGun, .sound = "LaserShot", .muzzle = &kLongMuzzle, .pierces = true},
    {.type = weapon::kStunGun, .sound = "StunGun", .muzzle = &kMachineGunMuzzle, .pierces = true},
    {weapon::kFlamethrower, "FireBurning", nullptr},
    {weapon::kHeavyMachineGun, "shoot", &kHeavyMuzzle},
};

/// The length of the recoil's clip. A gun that fires faster plays it faster, without a break.
constexpr float kRecoilSeconds = 0.24f;
/// When the shot leaves: that long into a single recoil, or after the interval divided by that in a run of them.
constexpr float kKickSeconds = 0.14f;
// An interval of 0.18 s lets the shot go after 0.1 s, so it always leaves before the next pull is
// due.
constexpr float kKickDivisor = 1.8f;

constexpr float kSlashScale = 0.625f;
/// The glow lies on the road for a shot, and then sinks out of sight.
const Vec3 kLightOnRoad{0, 0.011f, 4.787f};
const Vec3 kLightSunk{0, -1, 4.787f};

}  // namespace

void HandGun::Describe(Fields& fields) {
  BIND(fields, go_guns, trans_fire, trans_playFireeffect, trans_fireslashA, go_fireLight, fireArea, ps_firecase,
       ps_fireFire, ps_normalfire, ps_grapefire, ps_rpgfire, ps_lightfire, ps_thunderFireeffect, prefab_thunderbullet);
}

void HandGun::Init() {
  animator = node->Get<Animator>();
  thunder = prefab_thunderbullet->Clone()->Get<ChainBolt>();
  // Starts out of sight below the road, until the first Flare lifts it.
  go_fireLight->SetLocalPosition(kLightSunk);
}

void HandGun::Equip(const WeaponData& weapon) {
  // The old stream is stopped before weapon_current changes, because Stream picks the particles by
  // the current type.
  if (IsFiring()) StopStream();
  weapon_current = &weapon;
  fireRate = weapon.Interval;
  ps_fireFire->node->SetActive(weapon.Type == weapon::kFlamethrower);
  // Comes after fireRate is set, which the emission rate is worked out from.
  if (IsFiring()) StartStream();

  const auto* kind = std::ranges::find(kGunKinds, weapon.Type, &GunKind::type);
  if (kind == std::end(kGunKinds)) return;
  FireName = kind->sound;
  // A gun without a muzzle changes just the sound here; the positions and shot flags stay as the
  // gun before left them.
  if (!kind->muzzle) return;
  canPierce = kind->pierces;
  canBoom = kind->explodes;
  trans_fire->SetLocalPosition(kind->muzzle->bullet);
  trans_playFireeffect->SetLocalPosition(kind->muzzle->flash);
  ps_firecase->node->SetLocalPosition(kind->muzzle->cases);
}

void HandGun::ShowGun() const {
  // The list is indexed by weapon type, so its order in the template must match the enum's values.
  for (std::size_t i = 0; i < go_guns.size(); ++i) go_guns[i]->SetActive(static_cast<WeaponEnum>(i) == Type());
}

WeaponEnum HandGun::Type() const { return weapon_current->Type; }

// The comparison leans on the enum's order: a type placed before the sniper rifle counts as a
// bullet gun.
bool HandGun::ShootsBullets() const { return Type() <= weapon::kSniperRifle || Type() == weapon::kHeavyMachineGun; }

void HandGun::StartFire() {
  if (!weapon_current) return;
  StartStream();
  AutoWeapon::StartFire();
}

void HandGun::StopFire() {
  // With nothing equipped there is no type to read, and StopStream would go through a null
  // pointer.
  if (!weapon_current) return;
  AutoWeapon::StopFire();
  trans_fireslashA->SetActive(false);
  StopStream();
  animator->SetFlag("Attack", false);
}

void HandGun::PutOutFlame() const { ps_fireFire->Stop(); }

Ref<ParticleSystem> HandGun::Stream() const {
  // These two have neither shell cases nor a flame, so callers must expect an empty reference.
  if (Type() == weapon::kLaserGun || Type() == weapon::kStunGun) return {};
  return Type() == weapon::kFlamethrower ? ps_fireFire : ps_firecase;
}

void HandGun::StartStream() const {
  // One case per shot: an interval of 0.1 s gives 10 a second. The interval must not be zero.
  ps_firecase->SetEmissionRate(1 / fireRate);
  if (const Ref<ParticleSystem> stream = Stream()) stream->Play();
}

void HandGun::StopStream() const {
  if (const Ref<ParticleSystem> stream = Stream()) stream->Stop();
}

void HandGun::PullTrigger() {
  // These fire at once, without a recoil to wait for.
  if (Type() == weapon::kLaserGun || Type() == weapon::kFlamethrower) return Fire();

  const bool rapid = fireRate <= kRecoilSeconds;
  // An interval of 0.12 s plays the 0.24 s clip at speed 2, so one recoil fits each shot; at 0.5 s
  // it plays at its normal speed.
  animator->SetFloat("FireSpeed", rapid ? kRecoilSeconds / fireRate : 1);
  animator->SetFlag("Attack", true);
  // A slow gun lowers the flag after one physics step, so that the recoil plays once. A rapid one
  // leaves it up until StopFire.
  if (!rapid) After(PhysicsStep(), [this] { animator->SetFlag("Attack", false); });
  After(Seconds(rapid ? fireRate / kKickDivisor : kKickSeconds), [this] { Fire(); });
}

ShotInfo HandGun::MakeShot(float damage) const {
  ShotInfo shot = ShotInfo::Of(*weapon_current, damage);
  shot.canPierce = canPierce;
  shot.willBomb = canBoom;
  return shot;
}

void HandGun::FlashMuzzle() const {
  // The flash and the glow belong to bullet guns; the others show at most their own effect.
  if (ShootsBullets()) Flare();
  if (const Ref<ParticleSystem> effect = MuzzleEffect()) effect->Play();
}

void HandGun::Flare() const {
  FlashSlash(trans_fireslashA, kSlashScale);
  // The tween of the shot before may still be running and would drag the glow down too early.
  tween::Kill(go_fireLight);
  go_fireLight->SetLocalPosition(kLightOnRoad);
  // The quartic ease starts slowly: halfway through, the glow has sunk by a sixteenth of the way,
  // so it seems to linger before it drops.
  tween::LocalMoveY(go_fireLight, kLightSunk.y, kFlashSeconds).Ease(Ease::InQuart);
}

Ref<ParticleSystem> HandGun::MuzzleEffect() const {
  switch (Type()) {
    case weapon::kRifle:
    case weapon::kShotgun: return ps_grapefire;
    case weapon::kRocketLauncher: return ps_rpgfire;
    case weapon::kLaserGun: return ps_lightfire;
    case weapon::kStunGun: return ps_thunderFireeffect;
    // Bullet guns without an effect of their own share this one; for the rest FlashMuzzle finds
    // nothing to play.
    default: return ShootsBullets() ? ps_normalfire : nullptr;
  }
}

}  // namespace game
