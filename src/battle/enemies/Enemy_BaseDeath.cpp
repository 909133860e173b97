/*
 * Carries out a death, from the shake and gore to the box, the coin and the announcement. The Die
 * state calls Die, which hides the body, fires WhenDie and then hands out the rewards. WhenDie
 * holds what InitProp and InitSkill put there for this life: PlayEffect, and Drop for a skill with
 * a death trap. Explode stands apart, and asks the wave manager for a blast around the enemy.
 */
#include "battle/Pooled.h"
#include "battle/enemies/DropBox.h"
#include "battle/enemies/EnemyKind.h"
#include "battle/enemies/Enemy_Base.h"
#include "battle/enemies/Traps.h"
#include "battle/flow/BattleCamera.h"
#include "battle/flow/HpFollow.h"
#include "battle/flow/WaveManager.h"
#include "battle/player/Cash.h"
#include "battle/player/Player.h"
#include "core/framework/ObjectPool.h"
#include "core/framework/ResourceMananger.h"
#include "core/manager/Manager_Medium.h"

namespace game {
namespace {

constexpr int kVibrateMilliseconds = 50;
constexpr int kDeathCryOdds = 5;
constexpr float kCoinHeight = 0.46f;
constexpr float kGoreSeconds = 3;
constexpr float kBloodSeconds = 15;
const Vec3 kHurtEffectOffset{0, 2, 0};

/// How the trap of a special zombie of one colour makes its entrance.
struct TrapEntrance {
  std::string_view skillType;
  DamageType effect;
  std::string_view sound;
};

constexpr TrapEntrance kTrapEntrances[] = {{"Green", DamageType::Venom, "Trap_Poison"},
                                           {"Blue", DamageType::Ice, "Trap_Ice"},
                                           {"Yellow", DamageType::Electricity, "Trap_Electric"},
                                           {"Red", DamageType::Fire, "Trap_Fire"}};

}  // namespace

void Enemy_Base::Explode() {
  ShowHurtEffect(DamageType::Fire);
  // Passes MaxHp rather than NowHp, so earlier wounds do not weaken the blast.
  WaveManager::Instance()->Explode(node, _explodeRange, "EnemyExplode", MaxHp, true, 0);
}

void Enemy_Base::Die() {
  Medium().Vibrate(kVibrateMilliseconds);
  _cameraTw.Kill();
  _cameraTw = BattleCamera::Shake();
  // Hides the parts but leaves the node active, because the gore is attached to it and has to be
  // seen.
  ShowBody(false);
  if (HpSlider) {
    HpSlider->ShowHp(false);
    HpSlider->SetHp(1);
  }
  CollectBornEff();
  WhenDie();
  // InitProp fills the signal again for the next life.
  WhenDie.Clear();

  MaybeDropBox();
  if (Chance().OneIn(kDeathCryOdds)) Sound().PlayZombieAudio(ZombieAduioType::Die);
  Sound().PlayOneShot("zombieDie");
  DropCoin();

  // Comes before the announcement, so whoever hears of an elite's death finds LiveEliteCount
  // already lowered.
  AfterDeath();
  if (_kind->countsAs) EventCenter::Broadcast(eEventTypeEnum::ZombieDie, *_kind->countsAs, node->Position());
}

void Enemy_Base::PlayEffect() {
  const Ref<ResourceMananger> resources = ResourceMananger::Instance();
  const Ref<Node> gore =
      ObjectPool::Instance()->CreateObject(DieEffName, resources->GetEffect(DieEffName), node, kGoreSeconds);
  // Position and scale are set at each use, as a pooled effect may still have those of its last
  // owner.
  gore->SetLocalPosition(kZero);
  gore->SetLocalScale(_dieEffScale);
  PlayParticles(gore);

  // Placed by position and not attached, so the blood does not depend on the enemy's node.
  PlacePooled(resources->GetBlood(resources->GetRandomBlood()), node->Position(), kNoRotation, kBloodSeconds);
}

void Enemy_Base::MaybeDropBox() {
  switch (ZombieType) {
    case eZombieType::Elite: ShowBox(true); break;
    case eZombieType::Walker:
    case eZombieType::Runner:
    case eZombieType::Giant:
    case eZombieType::Mouse:
      if (Chance().Value() < Medium().RandomRate) ShowBox(false);
      break;
    default: break;
  }
}

void Enemy_Base::ShowBox(bool isElite) {
  WaveManager& waves = *WaveManager::Instance();
  // Once any box has set IsGetGun, ordinary enemies leave no more while it stays set. Elites pass
  // regardless.
  if (waves.IsGetGun && !isElite) return;
  waves.IsGetGun = true;
  const Template box = ResourceMananger::Instance()->GetDropBox();
  ObjectPool::Instance()
      ->CreateObject("DropBox", box, node->Position(), box->Rotation())
      ->Get<DropBox>()
      ->ShowBox(isElite);
}

void Enemy_Base::DropCoin() {
  const Template coin = ResourceMananger::Instance()->GetEffect("Cash");
  // Lies at a fixed height, whatever the enemy's own, so one that dies in a leap or underground
  // still leaves its coin in reach.
  const Vec3 place{node->Position().x, kCoinHeight, node->Position().z};
  const Ref<Cash> cash = ObjectPool::Instance()->CreateObject("Cash", coin, place, coin->Rotation())->Get<Cash>();
  cash->money = Medium().GetZombieMoney(ZombieType);
}

void Enemy_Base::Drop() {
  // While the player uses a skill, the enemy dies without leaving its trap.
  if (Player::Instance()->IsUsingSkill || !SkillInfo) return;
  const Ref<Node> trap = PlaceTrap(SkillInfo->PrefabName, node->Position(), kNoRotation, kTrapSeconds);
  if (const Ref<BigPosionTrap> pods = trap->Get<BigPosionTrap>()) pods->spawnSpider = false;

  for (const TrapEntrance& entrance : kTrapEntrances) {
    // A type that is not in the table still leaves its trap, but without effect or sound.
    if (entrance.skillType != SkillInfo->SkillTp) continue;
    ShowHurtEffect(entrance.effect);
    Sound().PlayOneShot(entrance.sound);
  }
}

void Enemy_Base::ShowHurtEffect(DamageType type) { Player::Instance()->PlaySpecialEff(type, node, kHurtEffectOffset); }

}  // namespace game
