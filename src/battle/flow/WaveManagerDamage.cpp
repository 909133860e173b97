// Taking enemies off the road, and what hurts many of them at once.
#include <algorithm>

#include "battle/Pooled.h"
#include "battle/enemies/Enemy_Base.h"
#include "battle/enemies/FSM_Base.h"
#include "battle/flow/HpFollow.h"
#include "battle/flow/WaveManager.h"
#include "battle/player/LaserBullet.h"
#include "core/framework/ObjectPool.h"
#include "core/framework/ResourceMananger.h"
#include "core/manager/Manager_Medium.h"

namespace game {
namespace {

constexpr int kEliteArmour = 10;
constexpr float kBlastSeconds = 1.5f;
constexpr float kLaserSeconds = 1;

Routine WaitPlayExplodeSound(float delay) {
  // A delay of zero or less skips the wait altogether.
  if (delay > 0) co_await Seconds(delay);
  Sound().PlayOneShot("Game_Explosion_Car");
}

}  // namespace

void WaveManager::EnemyDie(Enemy_Base& enemy, bool isOver, float delay) {
  // Off the list first, so that a blast or a search during the delay no longer finds this enemy,
  // though its body is still on the road.
  std::erase(LiveEnemys, Ref<Enemy_Base>(enemy));
  if (enemy.HpSlider) enemy.HpSlider->ShowHp(false);
  enemy.FSM->ResetFSM();
  if (isOver) enemy.PlayEffect();
  ObjectPool::Instance()->CollectObject(enemy.node, delay);
}

void WaveManager::ForEachInRange(Vec3 centre, float sqrRange, const std::function<void(Enemy_Base&)>& visit) {
  // Addresses serve for comparison only. Each round adds one, so the loop ends when no unvisited
  // enemy is left in range, including those born meanwhile.
  std::vector<const Enemy_Base*> visited;
  const auto isDue = [&](const Ref<Enemy_Base>& enemy) {
    return SqrLength(enemy->node->Position() - centre) <= sqrRange && std::ranges::count(visited, &*enemy) == 0;
  };
  // A visit may set off further blasts, which change the list anywhere, so each search begins at its head.
  while (true) {
    const auto next = std::ranges::find_if(LiveEnemys, isDue);
    if (next == LiveEnemys.end()) return;
    // The reference and the mark are both taken before the visit, which may erase the enemy and
    // leave the iterator invalid.
    Enemy_Base& enemy = **next;
    visited.push_back(&enemy);
    visit(enemy);
  }
}

void WaveManager::Explode(AnyNode tr, float range, const std::string& effName, int damage, bool isPlaySound,
                          float soundDelay) {
  // Copied up front, so that the search and the effect share one point even if a visit moves the
  // node.
  const Vec3 centre = tr->Position();
  ForEachInRange(centre, range, [damage](Enemy_Base& enemy) {
    const bool isElite = dynamic_cast<Enemy_Elite_Base*>(&enemy) != nullptr;
    // Whole-number division: 25 points become 2 for an elite, and fewer than 10 become 0.
    enemy.LoseHp(isElite ? damage / kEliteArmour : damage, /*isCrit=*/false, /*isSlowDown=*/true);
  });

  if (const Template effect = ResourceMananger::Instance()->GetEffect(effName)) {
    PlayParticles(PlacePooled(effect, centre, kNoRotation, kBlastSeconds));
  }

  if (isPlaySound) StartRoutine(WaitPlayExplodeSound(soundDelay));
}

void WaveManager::LaserShot(const Ref<Node>& startPos, float laserRange, int damage) {
  const Template source = ResourceMananger::Instance()->GetEffect("LaserBullet");
  // The damage travels with the bullet, so without its template the shot does nothing.
  if (!source) return;
  const Ref<Node> shot = ObjectPool::Instance()->CreateObject(source->name, source, startPos, kLaserSeconds);
  shot->Get<LaserBullet>()->Init(laserRange, damage);
}

}  // namespace game
