/*
 * Half a second after Init, a line is drawn from the vehicle's muzzle through the living enemies
 * in order of their place along the road, and each is hurt as it joins. From then on LateUpdate
 * scrolls the line's texture and keeps its foot and the glows in place. Disabled empties both, and
 * an empty list of points tells LateUpdate that there is nothing to show.
 */
#include "battle/player/LaserBullet.h"

#include <algorithm>

#include "battle/enemies/Enemy_Base.h"
#include "battle/flow/WaveManager.h"
#include "core/framework/Utils.h"
#include "engine/effects/Ribbons.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(LaserBullet);

namespace {

constexpr float kChargeSeconds = 0.5f;
/// The first gap is measured from this far ahead of the vehicle.
constexpr float kNose = 3;
const Vec3 kMuzzle{0, 2.65f, 1.3f};
const Vec3 kChest{0, 2, 0};
constexpr float kScrollPerFrame = 0.03f;

float RoadZ(const Ref<Enemy_Base>& enemy) { return enemy->node->Position().z; }

}  // namespace

void LaserBullet::Describe(Fields& fields) { BIND(fields, line, hitBalls); }

void LaserBullet::Init(float laserRange, int damage) {
  node->SetLocalPosition(kZero);
  After(Seconds(kChargeSeconds), [=, this] { Discharge(laserRange, damage); });
}

void LaserBullet::Discharge(float laserRange, int damage) {
  // A copy, so that erasing and sorting leave the wave's own list as it is.
  std::vector<Ref<Enemy_Base>> chain = WaveManager::Instance()->LiveEnemys;
  std::erase_if(chain, [](const Ref<Enemy_Base>& enemy) { return enemy->IsDead(); });
  std::ranges::stable_sort(chain, {}, RoadZ);

  line->points = {node->Position() + kMuzzle};
  float reached = node->Position().z + kNose;
  for (const Ref<Enemy_Base>& enemy : chain) {
    // With a `laserRange` of 10 and the vehicle at 0, the first enemy may stand as far as 13; if
    // it stands at 12, the next may stand as far as 22. The order is ascending, so the first gap
    // too wide ends the chain.
    if (RoadZ(enemy) - reached > laserRange) break;
    reached = RoadZ(enemy);
    line->points.push_back(enemy->node->Position() + kChest);
    enemy->LoseHp(damage, false, true);
  }
  Utils::FillGrid(hitBalls, static_cast<int>(line->points.size()));
}

void LaserBullet::LateUpdate() {
  if (line->points.empty()) return;
  line->textureOffset.x -= kScrollPerFrame;
  // The arc's foot goes with the vehicle; its corners stay where they struck.
  line->points.front() = node->Position() + kMuzzle;
  for (int i = 0; i < std::ssize(line->points); ++i) hitBalls->Child(i)->SetPosition(line->points[i]);
}

void LaserBullet::Disabled() {
  line->points.clear();
  Utils::FillGrid(hitBalls, 0);
}

}  // namespace game
