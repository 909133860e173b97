/*
 * Keeps the fighter's hit points and leads him from his entrance to the win, leaving the shooting
 * to the components on the same node. Init settles the maximum and the defence and starts the walk
 * in; FinishEntrance then lets him move and fire. HPDown can end in Die, from which DieButContinue
 * raises him, and the door ends in Win. A soldier's hit points are carried between battles in
 * Medium's `player_hp`: InitHp reads them, while healing, a raised maximum and the win write them
 * back.
 */
#include "battle/player/Player.h"

#include <algorithm>

#include "battle/player/Companions.h"
#include "battle/player/ShoulderGuns.h"
#include "battle/player/SoldierGun.h"
#include "battle/player/Vehicle.h"
#include "core/manager/Formulas.h"
#include "core/manager/Manager_Medium.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/physics/Rays.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

namespace game {

REGISTER_COMPONENT(Player);

namespace {

constexpr int kVehicleHp = 100000;
constexpr float kMoveBaseSpeed = 0.4f;
constexpr float kEntranceSeconds = 1;
/// How far beyond the camera the entrance ends.
constexpr float kEntranceLead = 3;
constexpr float kLeavingPace = 0.8f;
/// Below this share of the maximum, healing is heard.
constexpr float kLowHp = 0.3f;
constexpr int kHitsPerCry = 4;
constexpr int kCries = 2;

constexpr float kSightInterval = 0.1f;
constexpr float kSightRange = 60;
/// Off the ground, where the ray would only graze the enemies' soles.
constexpr float kSightHeight = 1;
constexpr LayerMask kEnemyLayer = 1U << 9U;

constexpr std::string_view kInvincibility = "StayInvincible";

/// What the item in that slot adds in that column of its row; 0 for an empty slot.
int WornStat(int place, int WeaponData::*column) {
  const BagItemPtr item = Record().EquipItems.at(place);
  if (!item || item->Id <= 0) return 0;
  const WeaponData& row = Tables().TryGetWeaponData(item->Id);
  return formulas::ItemStat(row, *item, row.*column);
}

}  // namespace

void Player::Describe(Fields& fields) {
  BIND(fields, hurtEffects, ps_getbox, go_hp, sr_hpvalue);
  BIND_OPTIONAL(fields, ps_invincible);
}

void Player::Created() {
  MonoSingleton::Created();
  _weapon = node->Get<AutoWeapon>();
  _vehicle = node->Get<Vehicle>();
  _gun = node->Get<SoldierGun>();
  _shoulders = node->Get<ShoulderGuns>();
  _companions = node->Get<Companions>();
  animator = node->Get<Animator>();
}

void Player::Init(float endZ, int /*maxHp*/, bool isCar, eCarType carType) {
  this->isCar = isCar;
  // Nothing can hurt the fighter while he walks in. FinishEntrance lifts this for the soldier
  // alone.
  IsInvincible = true;
  IsUsingSkill = false;
  canMove = false;

  if (isCar) {
    _vehicle->Init(carType);
  } else {
    _gun->Init();
    animator->SetFlag("Normal", true);
    animator->SetFloat("Speed", 1);
  }
  InitHp();
  const auto helmet = static_cast<float>(WornStat(slot::kHelmet, &WeaponData::Defence));
  // The share of a hit that gets through. If talent, helmet and `PerDefence` multiply to 0.2, the
  // factor is 0.8 and a hit of 30 costs 24.
  _defence = 1 - Medium().TalentFactor(TalentType::Defence) * helmet * Config().PerDefence;

  tween::LocalMoveZ(node, endZ + kEntranceLead, kEntranceSeconds).Linear().OnComplete(this, &Player::FinishEntrance);
  Listen(eEventTypeEnum::GetBuff, &Player::GetBuff);
  InvincibleTime = Medium().TalentFactor(TalentType::Invincible);
  Medium().MoneyTalent = Medium().TalentFactor(TalentType::Money);

  if (isCar) return;
  // The guns are mounted directly and not by way of GetBuff, so AddBuff is not called while its
  // list is being walked.
  for (const BuffType buff : Medium().stageAllBuff) {
    if (ShoulderGuns::IsShoulderBuff(buff)) _shoulders->Mount(buff);
  }
  _companions->Summon();
}

int Player::SoldierMaxHp() const {
  const auto base = static_cast<float>(WornStat(slot::kArmor, &WeaponData::Hp) + Config().BaseHP);
  // With a talent factor of 1.5, a base of 200 and a buff of 0.25 this gives 375. Any fraction is
  // dropped.
  return TruncToInt(Medium().TalentFactor(TalentType::HPMAX) * base * (1 + Medium().buff_hpmaxCoe));
}

void Player::InitHp() {
  HP = maxHp = isCar ? kVehicleHp : SoldierMaxHp();
  if (!isCar) {
    // Carried hit points of 80 stay 80 under a maximum of 120, and 150 are cut to 120. Zero or
    // less means that nothing was carried, and he starts full.
    if (Medium().player_hp > 0) HP = std::min(Medium().player_hp, maxHp);
    Medium().player_hp = HP;
  }
  ShowHp();
  go_hp->SetActive(false);
}

void Player::FinishEntrance() {
  if (isCar) {
    _vehicle->StartRocking();
  } else {
    animator->SetFloat("Speed", HandGun::kWalkingPace);
    animator->SetFlag("Normal", false);
    IsInvincible = false;
  }
  canMove = true;
  go_hp->SetActive(true);
}

void Player::Update() {
  _rayInternal -= Time::Delta();
  if (_rayInternal >= 0) return;
  // Set anew rather than added to, so what the frame overshot is dropped and the looks never bunch
  // up after a slow frame.
  _rayInternal = kSightInterval;
  CanUavAtk = Raycast(node->Position() + kUp * kSightHeight, node->Forward(), kSightRange, kEnemyLayer).has_value();
}

void Player::Move(Vec3 endPos) {
  if (!isDie && canMove) node->MoveSelf(endPos * kMoveBaseSpeed * Medium().buff_downspeedCoe);
}

void Player::HPDown(int value, DamageType /*damageType*/) {
  // The test of HP keeps a second hit in the step of a death from calling Die again.
  if (IsInvincible || IsUsingSkill || HP <= 0) return;
  // A hit costs at least 1: a value of 3 at a factor of 0.2 comes to 0.6, is cut to 0 and raised
  // to 1. The outer bound stops HP at exactly 0, which the test for death below relies on.
  HP = std::max(0, HP - std::max(1, TruncToInt(static_cast<float>(value) * _defence)));
  ShowHp();
  if (HP == 0) return Die();

  if (!isCar) {
    EventCenter::Broadcast(eEventTypeEnum::ShowPlayerHurtEffect);
    BecomeInvincible();
  }
  if (Chance().OneIn(kHitsPerCry)) Sound().PlayOneShot(Format("人物受伤{0}", Chance().Range(0, kCries)));
}

void Player::AddHp(int value) {
  // A kit touched in the step of a death must not leave him with hit points: he would be neither dead nor revived.
  if (isDie) return;
  // Asked before the healing is added, so it is the state he was in that decides whether it is
  // heard.
  if (static_cast<float>(HP) < kLowHp * static_cast<float>(maxHp)) Sound().PlayOneShot("Heal");
  HP = std::min(maxHp, formulas::SaturatingAdd(HP, value));
  ShowHp();
  // The vehicle's healing is also credited to the soldier's carried hit points. They may pass his
  // maximum here; InitHp cuts them down when he next fights on foot.
  Medium().player_hp = isCar ? formulas::SaturatingAdd(Medium().player_hp, value) : HP;
}

void Player::UpdateHP() {
  if (isCar || isDie) return;
  const int raised = SoldierMaxHp();
  // He gains as much as the maximum grew, so the damage already taken stays the same: 60 of 100
  // becomes 80 of 120.
  HP += raised - std::exchange(maxHp, raised);
  ShowHp();
  Medium().player_hp = HP;
}

// Needs a maximum above zero, which InitHp sets before it first calls this. The casts keep 30 of
// 100 from becoming a whole-number 0.
void Player::ShowHp() const { sr_hpvalue->fillAmount = static_cast<float>(HP) / static_cast<float>(maxHp); }

// Restarting under one name leaves a single countdown, so an older one cannot end the new
// invincibility early. Win uses the same name to stop it.
void Player::BecomeInvincible() { RestartRoutine(kInvincibility, StayInvincible()); }

Routine Player::StayInvincible() {
  IsInvincible = true;
  ps_invincible->Play();
  co_await Seconds(InvincibleTime);
  IsInvincible = false;
  ps_invincible->Stop();
}

void Player::Die() {
  canMove = false;
  isDie = true;
  if (!isCar) _gun->PutOutFlame();
  // An empty bar would be left hanging over the road where he fell; the revive brings it back.
  go_hp->SetActive(false);
  EventCenter::Broadcast(eEventTypeEnum::PlayerDie);
}

void Player::DieButContinue() {
  // The hit points come back before Win is called below, because Win stores them for the next
  // battle.
  HP = maxHp;
  ShowHp();
  go_hp->SetActive(true);
  isDie = false;
  canMove = true;
  if (!isCar) BecomeInvincible();
  if (_hasReachedDoor) Win();
}

void Player::ContactEntered(Collider& other) {
  // The door counts once, however many contacts follow. It is noted even when he is dead, since
  // DieButContinue reads the note.
  if (!other.HasTag("Door") || std::exchange(_hasReachedDoor, true)) return;
  // If he has fallen in this very step, the win waits for his revive.
  if (!isDie) Win();
}

void Player::Win() {
  // A countdown still running would clear the invincibility set on the next line.
  StopRoutine(kInvincibility);
  IsInvincible = true;
  EventCenter::Broadcast(eEventTypeEnum::LevelWin);

  if (isCar) {
    _vehicle->StopSaws();
  } else {
    animator->SetFlag("Normal", true);
    animator->SetFloat("Speed", kLeavingPace);
    ps_invincible->Play();
    _gun->PutOutFlame();
    _shoulders->CeaseFire();
    _companions->CeaseFire();
    Medium().player_hp = HP;
  }
  go_hp->SetActive(false);
  canMove = false;
}

void Player::SetWeaponCurrent(const WeaponData& weapon, int lv, int costGold) {
  weapon_current = &weapon;
  _gun->SetWeaponCurrent(weapon, lv, costGold);
  _shoulders->SetLevel(lv);
}

void Player::StartFire() {
  // This gate holds back the trigger during the entrance, after a death and after the win.
  // StopFire has none, so the trigger can be let go at any time.
  if (canMove) _weapon->StartFire();
}

void Player::StopFire() { _weapon->StopFire(); }

void Player::CarBullet() { _vehicle->CreateBullte(); }

void Player::GetBuff(BuffType buffType, bool state) {
  if (isCar || buffType == BuffType::Null) return;
  if (ShoulderGuns::IsShoulderBuff(buffType)) {
    // Mounting comes first, so that a gun which found no free mount is not recorded as a buff.
    if (_shoulders->Mount(buffType) && state) Medium().AddBuff(buffType);
  } else if (state) {
    Medium().AddBuff(buffType);
  } else {
    Medium().RemoveBuff(buffType);
  }
}

void Player::PlaySpecialEff(DamageType tp, AnyNode tr, Vec3 Localpos) const {
  constexpr float kScale = 2;
  constexpr float kSeconds = 1;
  // The list begins with the kind whose value is 1. A value of 0 would give the index -1, at which
  // `at` throws.
  const Ref<Node> effect = hurtEffects.at(static_cast<int>(tp) - 1)->Clone(*tr);
  effect->SetLocalPosition(Localpos);
  effect->SetLocalScale(kScale);
  effect->Destroy(kSeconds);
}

}  // namespace game
