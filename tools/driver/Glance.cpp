/*
 * Takes down what a player could make out on the road at one moment, and how fast it moves. Take
 * walks the active nodes of the scene, lets KindOf sort their colliders by what they mean to the
 * player, and adds aiming marks and coins. It then looks up each thing in the glance before to get
 * a velocity from the two positions, so glances have to be taken in a chain, each given the last.
 */
#include "driver/Glance.h"

#include <algorithm>
#include <optional>

#include "battle/enemies/Enemy_Base.h"
#include "battle/enemies/Traps.h"
#include "battle/flow/UI_BattlePanel.h"
#include "battle/player/Player.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Solid.h"
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/ui/Canvas.h"

namespace driver {
namespace {

using namespace game;  // NOLINT(google-build-using-namespace)
using Kind = Thing::Kind;

/// Things can be made out from this far before the fog is complete.
constexpr float kHaze = 2;
/// The share of the screen's height at which the top bar begins.
constexpr float kTopBar = 0.92f;
/// What seems faster than this has been put somewhere else.
constexpr float kFastest = 80;
constexpr float kCoinReach = 0.5f;
constexpr float kMarkReach = 1.6f;

bool IsInView(Vec3 point) {
  const Vec3 seen = Camera::Main()->WorldToViewport(point);
  return seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < kTopBar && seen.z < Atmosphere::Main()->fogEnd - kHaze;
}

// A collider without a list of what it touches looks for nobody.
bool LooksForPlayer(const Collider& collider) {
  return collider.touches && std::ranges::count(*collider.touches, "Player") > 0;
}

// The order of the questions matters: SlowTrap is asked for before Trap, so that it counts as
// Frost and never as Danger. An enemy that does not look for the player is a mere Obstacle, and
// what gets no kind is left out of the glance.
std::optional<Kind> KindOf(const Collider& collider) {
  const Node& node = *collider.node;
  if (collider.HasTag("Enemy")) {
    if (node.Get<Enemy_Elite_Base>()) return Kind::Elite;
    return LooksForPlayer(collider) ? Kind::Enemy : Kind::Obstacle;
  }
  if (!LooksForPlayer(collider)) return std::nullopt;
  if (node.Get<SlowTrap>()) return Kind::Frost;
  if (node.GetInParents<Trap>() || node.GetInParents<Enemy_Elite_Base>()) return Kind::Danger;
  if (node.name.starts_with("Buff_")) return Kind::PickUp;
  return std::nullopt;
}

void SeeCollider(const Collider& collider, std::vector<Thing>& things) {
  const std::optional<Kind> kind = KindOf(collider);
  if (!kind || !collider.IsLive()) return;
  const Solid solid = Solid::Of(collider);
  if (!IsInView(solid.centre)) return;

  Thing thing{*kind, &collider, OnRoad(solid.centre), OnRoad(solid.reach)};
  // Nobody follows each of two whirling balls: the whole wheel is what comes.
  if (const Ref<FireBallX> wheel = collider.node->GetInParents<FireBallX>()) {
    const Vec2 hub = OnRoad(wheel->node->Position());
    // Widened until it covers the ball from the hub: a ball 3 units out with a reach of 0.5 gives
    // 3.5 both ways.
    thing.reach += glm::distance(thing.at, hub);
    thing.at = hub;
  }
  things.push_back(thing);
}

void SeeMarks(Node& top, std::vector<Thing>& things) {
  top.Walk(Node::Search::ActiveOnly, [&](const Node& node) {
    if (node.name == "Sight") things.push_back({Kind::Danger, &node, OnRoad(node.Position()), Vec2(kMarkReach)});
  });
}

}  // namespace

Glance Glance::Take(const Glance& before) {
  Glance glance{Time::Now(), {}};
  for (const Ref<Node>& top : Scenes::Current().TopNodes()) {
    if (!top->IsActive() || top->Get<Canvas>()) continue;
    for (const Ref<Collider>& collider : top->GetAllInChildren<Collider>()) SeeCollider(*collider, glance.things);
    if (top->name == "AimSprite" || top->Get<BigPosionTrap>()) SeeMarks(*top, glance.things);
  }
  for (const Ref<Node>& coin : Player::Instance()->cashes) {
    // An entry may be empty, and is then passed over.
    if (coin) glance.things.push_back({Kind::Coin, &*coin, OnRoad(coin->Position()), Vec2(kCoinReach)});
  }

  const auto seconds = static_cast<float>(glance.time - before.time);
  for (Thing& thing : glance.things) {
    const auto earlier = std::ranges::find(before.things, thing.identity, &Thing::identity);
    // A jump is no movement: after 0.1 s, anything 8 units or more from its old place counts as
    // newly seen. Two glances at the same time fail this test as well, which keeps the division
    // below from dividing by zero. What is not tracked is taken to come down the road at the
    // scene's speed.
    const bool isTracked = earlier != before.things.end() && glm::distance(thing.at, earlier->at) < kFastest * seconds;
    thing.velocity = isTracked ? (thing.at - earlier->at) / seconds : Vec2(0, -UI_BattlePanel::Instance->SceneSpeed);
  }
  return glance;
}

}  // namespace driver
