/*
 * Fires the chosen gun at the dummies with the battle's own helpers for rays, bolts and pellets.
 * Init prepares the effects and the aim line, SetWeaponCurrent equips a gun and works out its
 * damage per shot, and Fire then picks the kind of shot by weapon type. Bullets come from a ring
 * that is filled once and then reused. The damage reaches the meters through the dummies that are
 * hit, not from here.
 */
#include "testscene/TestPlayer.h"

#include "battle/player/Volley.h"
#include "core/data/Rows.h"
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Ribbons.h"
#include "engine/physics/Rays.h"
#include "engine/scene/Fields.h"
#include "testscene/TestDamage.h"
#include "testscene/TestProjectiles.h"

namespace game {

REGISTER_COMPONENT(TestPlayer);

namespace {

constexpr std::string_view kAimRoutine = "ShowFireLine";
constexpr float kAimSeconds = 0.01f;
/// The length of an aim line that meets no dummy.
constexpr float kAimReach = 25;

/// How far a bolt that meets no dummy flies, and how long it lingers there.
constexpr float kStrayReach = 35;
constexpr float kStraySeconds = 0.3f;

// Relies on the order of WeaponEnum: the types from kLaserGun to kHeavyMachineGun, both included,
// show no aim line.
bool ShowsAim(WeaponEnum type) { return type < weapon::kLaserGun || type > weapon::kHeavyMachineGun; }

/// The range rolls for a critical hit wherever a battle does, only against a chance of none, so that a seed draws the
/// same spreads and delays as it would for the soldier.
float Uncritical(float damage) {
  return RollCrit(damage, TestDamage::GetPlayerCurrentCrit(), TestDamage::GetCritDamage()).damage;
}

}  // namespace

void TestPlayer::Describe(Fields& fields) {
  HandGun::Describe(fields);
  BIND(fields, buff_updamage, prefab_bullet, prefab_rocket, prefab_thunderhit, trans_muzzle);
  BIND_OPTIONAL(fields, bulletParent);
}

void TestPlayer::Init() {
  HandGun::Init();
  if (!bulletParent) bulletParent = Node::Create("BulletPool");
  bulletParent->SetPosition(Vec3{0});
  current = Time::RealNow();
  muzzleLine = trans_muzzle->Get<LineRenderer>();
  // One hit effect for each target that a bolt can strike; FireBolt lends them all to the bullet.
  while (ps_thunderhits.size() < ChainBolt::kMostTargets) {
    ps_thunderhits.push_back(prefab_thunderhit->Clone()->Get<ParticleSystem>());
  }
  StartRoutine(kAimRoutine, ShowFireLine());
  animator->SetFloat("Speed", kWalkingPace);
  animator->SetFlag("Normal", false);
}

void TestPlayer::SetWeaponCurrent(const WeaponData& weapon, int lv, int order) {
  Equip(weapon);
  // GetDamage gives damage per second, and the interval turns it into damage per shot: 14 a second
  // at an interval of 0.5 makes 7.
  fireDamage = TestDamage::GetDamage(weapon.Damage, lv, order, weapon.Num) * weapon.Interval;
  ShowGun();

  // The routine goes by name, so the old one can be stopped here before another starts. The points
  // are cleared as well, or the last line would stay drawn for a gun that shows none.
  StopRoutine(kAimRoutine);
  muzzleLine->points.clear();
  if (ShowsAim(weapon.Type)) StartRoutine(kAimRoutine, ShowFireLine());
}

void TestPlayer::Fire() {
  // Types past kHeavyMachineGun branch off before the muzzle flash and the shot are made.
  if (Type() > weapon::kHeavyMachineGun) return Flare();

  FlashMuzzle();
  // A buff of 0.2 raises a damage of 7 to 8.4. The critical roll is left to each case, because
  // pellets roll one by one.
  ShotInfo shot = MakeShot(fireDamage * (1 + buff_updamage));
  switch (Type()) {
    case weapon::kRocketLauncher:
      shot.damage = Uncritical(shot.damage);
      return prefab_rocket->Clone(trans_fire->Position(), kNoRotation)->Get<TestBullet>()->InitBullet(shot);
    case weapon::kLaserGun:
      return BurnRay(trans_playFireeffect->Position(), node->Forward(), shot.range, Uncritical(shot.damage));
    case weapon::kStunGun: return FireBolt(shot.damage);
    case weapon::kFlamethrower: return fireArea->Damage(Uncritical(shot.damage), false);
    default: return FirePellets(shot);
  }
}

void TestPlayer::FirePellets(const ShotInfo& shot) {
  const bool scattered = Type() == weapon::kShotgun;
  // Shotguns and rifles fire Num pellets, other guns that come here one.
  const int pellets = scattered || Type() == weapon::kRifle ? weapon_current->Num : 1;
  for (int i = 0; i < pellets; ++i) {
    // Drawn evenly about straight ahead: an Angle of 30 gives a yaw from -15 to 15 degrees.
    const float yaw = Chance().Range(-weapon_current->Angle / 2, weapon_current->Angle / 2);
    ShotInfo pellet = shot;
    pellet.damage = Uncritical(shot.damage);
    // NextBullet runs here, as the closure is made, so each pellet has its bullet before any
    // delay. The muzzle's position is read at launch instead, and so follows the gunner.
    const auto launch = [this, pellet, yaw, bullet = NextBullet()] {
      bullet->SetPose(trans_fire->Position(), FromEuler({0, yaw, 0}));
      bullet->SetActive(true);
      bullet->Get<TestBullet>()->InitBullet(pellet);
    };
    AfterPelletDelay(*this, i, scattered, fireRate, launch);
  }
}

Ref<Node> TestPlayer::NextBullet() {
  // Clones until there are 100 bullets.
  if (bulletPool.size() < kRingSize) return bulletPool.emplace_back(prefab_bullet->Clone(bulletParent));
  // Hands out the current index and steps on, from 99 back to 0. The 101st shot takes bullet 0
  // again, even if that one is still flying.
  return bulletPool[std::exchange(bulletIndex, (bulletIndex + 1) % kRingSize)];
}

void TestPlayer::FireBolt(float damage) const {
  const Vec3 muzzle = trans_fire->Position();
  const std::vector<TargetHit> ahead =
      TargetsOnRay(trans_playFireeffect->Position(), node->Forward(), weapon_current->Distance);
  // Must come first, as the code below reads the front of the list.
  if (ahead.empty()) return thunder->Stray(muzzle, muzzle + kForward * kStrayReach, kStraySeconds);

  std::vector<Ref<Target>> dummies;
  for (const Ref<Node>& dummy : TestDamage::Instance->exist_enemys) dummies.push_back(dummy->Get<Target>());
  // The first dummy on the ray gives the point from which the targets are chosen, out of all the
  // dummies standing.
  const Vec3 struck = ahead.front().target.Get()->node->Position();
  thunder->node->Get<TestThunderBullet>()->Init(ChainBolt::Choose(std::move(dummies), struck), muzzle, damage,
                                                ps_thunderhits);
}

Routine TestPlayer::ShowFireLine() const {
  // Ends by itself once the muzzle node is gone.
  while (trans_muzzle) {
    const Vec3 from = trans_muzzle->Position();
    const Vec3 aim = trans_muzzle->Forward();
    const std::optional<RayHit> hit = Raycast(from, aim);
    // `hit` is tested before its collider is read, as the ray may meet nothing. Anything without
    // the "Enemy" tag counts as a miss and gets the full 25.
    muzzleLine->points = {from, hit && hit->collider->HasTag("Enemy") ? hit->point : from + aim * kAimReach};
    co_await Seconds(kAimSeconds);
  }
}

}  // namespace game
