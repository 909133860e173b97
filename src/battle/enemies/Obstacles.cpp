/*
 * Lets shields, ice walls and barrels take hits through LoseHp without a state machine. A hit
 * lowers NowHp and then either splashes or, at zero or below, calls Die, which hides the body. A
 * breakable shatters there, while a barrel goes on to blast the enemies in range through the
 * WaveManager. InitHp and InitProp undo the hiding, so the same object can serve again.
 */
#include "battle/enemies/Obstacles.h"

#include "battle/Pooled.h"
#include "battle/flow/UI_BattlePanel.h"
#include "battle/flow/WaveManager.h"
#include "core/framework/ObjectPool.h"
#include "core/manager/Manager_Medium.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"

namespace game {

REGISTER_COMPONENT(Enemy_Shield);
REGISTER_COMPONENT(Enemy_IceWall);
REGISTER_COMPONENT(Enemy_Explosive);

namespace {

constexpr float kShardSeconds = 2;

constexpr float kBarrelBlastRange = 50;
constexpr int kBarrelDamagePerStage = 2;
constexpr float kBarrelBlastSeconds = 3;

}  // namespace

void Enemy_Breakable::InitHp(int value) {
  SetHp(value);
  node->SetActive(true);
  ShowBody(true);
}

void Enemy_Breakable::LoseHp(int value, bool isCrit, bool) {
  // A shield can also vanish whole, with its walker, while a flame still has it on its list.
  if (NowHp <= 0 || !Render->IsLive()) return;
  CountHit(value, isCrit);
  NowHp -= value;
  if (NowHp <= 0) {
    Die();
  } else {
    Splash();
  }
  Sound().PlayOneShot("hit_metal");
}

void Enemy_Breakable::Die() {
  ShowBody(false);
  PlaceEffect("ShieldBreak", node->Position(), kNoRotation, kShardSeconds);
  Sound().PlayOneShot("ShieldBreak");
}

void Enemy_Shield::Die() {
  // The base only hides the body; a shield's whole node goes off too, until InitHp turns it on
  // again.
  node->SetActive(false);
  Enemy_Breakable::Die();
}

void Enemy_Explosive::InitProp(const ZombieData*, const SpecialZB*) {
  _explodeRange = kBarrelBlastRange;
  _hasExploded = false;
  DieEffName = "BigExplode";
  SetHp(formulas::BarrelHp(BattleToughness()));
  ShowBody(true);
}

void Enemy_Explosive::LoseHp(int value, bool, bool) {
  if (_hasExploded) return;
  NowHp -= value;
  // A barrel that began with 0 goes off at its first hit: 0 - 1 is -1.
  if (NowHp <= 0) {
    Die();
  } else {
    Splash();
  }
}

void Enemy_Explosive::Die() {
  // Set before the blast, so that a hit arriving while it runs cannot set the barrel off again.
  _hasExploded = true;
  ShowBody(false);
  PlayEffect();
  Explode();
}

void Enemy_Explosive::PlayEffect() {
  PlaceEffect(DieEffName, node->Position(), kNoRotation, kBarrelBlastSeconds);
  Sound().PlayOneShot("BigBoom");
}

void Enemy_Explosive::Explode() {
  // At stage 5 each enemy in range is dealt 2 * 5 = 10.
  const int damage = kBarrelDamagePerStage * Medium().currentSelectLevel;
  WaveManager::Instance()->ForEachInRange(node->Position(), _explodeRange,
                                          [=](Enemy_Base& enemy) { enemy.LoseHp(damage, false, true); });
}

void Enemy_Explosive::Start() { _speed = UI_BattlePanel::Instance->SceneSpeed; }

void Enemy_Explosive::Update() { node->Move(kBack * (_speed * Time::Delta())); }

void Enemy_Explosive::ContactEntered(Collider& other) {
  if (other.HasTag("Collecter")) ObjectPool::Instance()->CollectObject(node);
}

}  // namespace game
