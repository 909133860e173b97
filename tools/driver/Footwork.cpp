#include "driver/Footwork.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/Camera.h"

namespace driver {
namespace {

using engine::Vec2;
using Kind = Thing::Kind;

/// The spots that are weighed: across the road, on the line where the fighter starts and on a few farther up.
constexpr float kLeftmost = -4;
constexpr float kColumnWidth = 0.4f;
constexpr int kColumns = 26;
constexpr float kHomeZ = -42.4f;
constexpr std::array kRows{0.0f, 3.0f, 6.0f, 9.0f};

constexpr float kBodyReach = 0.8f;
/// The room that a careful player leaves.
constexpr float kBerth = 0.7f;
/// How far ahead the bot thinks, in seconds. Enemies get less, since most are dead by then.
constexpr float kForesight = 1.3f;
constexpr float kEnemyForesight = 0.55f;
constexpr float kStep = 0.06f;
/// The fighter turns outward as it leaves the middle: by that many degrees from one edge of the screen to the other.
constexpr float kSwing = 15;
/// Shots are aimed where the enemy will be after that long.
constexpr float kLead = 0.15f;

// What things are worth, against about 10 for having an enemy at arm's length in the sights.
constexpr float kDangerCost = 40;
constexpr float kBiteCost = 16;
constexpr float kFrostCost = 3;
constexpr float kEliteWorth = 2.6f;
constexpr float kObstacleWorth = 0.3f;
constexpr float kPickUpWorth = 9;
constexpr float kCoinWorth = 0.35f;
/// For each unit: of the way there, of changing one's mind, and of standing farther up or off the middle.
constexpr float kWayCost = 0.1f;
constexpr float kDitherCost = 0.04f;
constexpr float kForwardCost = 0.13f;
constexpr float kEdgeCost = 0.02f;

/// The fighter's way to one spot.
class Course {
 public:
  Course(const Fighter& fighter, Vec2 spot)
      : fighter_(fighter), spot_(spot), length_(glm::distance(fighter.at, spot)), slope_(SlopeAt(spot)) {}

  float Worth(std::span<const Thing> things) const {
    float worth = -kWayCost * length_ - kDitherCost * glm::distance(spot_, fighter_.goal) -
                  kForwardCost * (spot_.y - kHomeZ) - kEdgeCost * std::abs(spot_.x - 1);
    for (const Thing& thing : things) worth += WorthOfMeeting(thing);
    return worth + WorthOfAim(things);
  }

 private:
  /// How far the line of fire strays to the right for each unit up the road.
  static float SlopeAt(Vec2 spot) {
    const float across = engine::Camera::Main()->WorldToViewport({spot.x, 0, spot.y}).x;
    return std::tan(glm::radians((across - 0.5f) * kSwing));
  }

  Vec2 After(float seconds) const {
    const float gone = fighter_.speed * seconds;
    return gone >= length_ ? spot_ : glm::mix(fighter_.at, spot_, gone / length_);
  }

  /// From 0 for passing farther off than `berth` to 1 for running into it now; less for what is a while away.
  float Closeness(const Thing& thing, float foresight, float berth) const {
    const float nearestZ = std::min(thing.at.y, thing.After(foresight).y) - thing.reach.y;
    if (nearestZ > std::max(spot_.y, fighter_.at.y) + kBodyReach + berth) return 0;

    float closeness = 0;
    for (int step = 1; static_cast<float>(step) * kStep <= foresight; ++step) {
      const float seconds = static_cast<float>(step) * kStep;
      const Vec2 gap = glm::abs(thing.After(seconds) - After(seconds)) - thing.reach - kBodyReach;
      const float clearance = std::max(gap.x, gap.y);
      const float touch = clearance <= 0 ? 1 : 0.4f * std::max(0.0f, 1 - clearance / berth);
      closeness = std::max(closeness, touch * (1 - 0.6f * seconds / foresight));
    }
    return closeness;
  }

  float WorthOfMeeting(const Thing& thing) const {
    const float fear = fighter_.isArmoured ? 0 : -1;
    switch (thing.kind) {
      case Kind::Danger:
        // Where it ends up counts twice, so that a fighter who is already in harm's way still leaves it.
        return fear * kDangerCost * (Closeness(thing, kForesight, kBerth) + Staying(thing)) / 2;
      case Kind::Enemy: return fear * kBiteCost * Closeness(thing, kEnemyForesight, kBerth);
      case Kind::Frost: return fear * kFrostCost * Closeness(thing, kEnemyForesight, kBerth);
      case Kind::PickUp: return kPickUpWorth * Catch(thing);
      case Kind::Coin: return kCoinWorth * Catch(thing);
      default: return 0;
    }
  }

  /// The closeness of a thing to someone who stands at the spot all along.
  float Staying(const Thing& thing) const {
    Course there = *this;
    there.fighter_.at = spot_;
    there.length_ = 0;
    return there.Closeness(thing, kForesight, kBerth);
  }

  /// Above 0 if the thing will pass through the spot soon after the fighter has got there. The road brings everything,
  /// so nothing is worth walking up it for.
  float Catch(const Thing& thing) const {
    if (spot_.y > fighter_.at.y + kBodyReach) return 0;
    const float seconds = (thing.at.y - spot_.y) / std::max(-thing.velocity.y, 1.0f);
    const bool isInTime = seconds > length_ / fighter_.speed - 0.2f && seconds < kForesight;
    return isInTime && std::abs(thing.at.x - spot_.x) < thing.reach.x ? 1 : 0;
  }

  float Urgency(const Thing& thing) const {
    if (thing.kind == Kind::Elite) return kEliteWorth;
    if (thing.kind == Kind::Obstacle) return kObstacleWorth;
    const float secondsAway = (thing.at.y - kHomeZ) / std::max(-thing.velocity.y, 4.0f);
    // What holds its distance is there to shoot at the player.
    const float floor = std::abs(thing.velocity.y) < 2 ? kEliteWorth : 0;
    return std::max(10 / (0.6f + std::max(secondsAway, 0.4f)), floor);
  }

  /// The most pressing enemy in the line of fire, and a little for each of the others in it.
  float WorthOfAim(std::span<const Thing> things) const {
    float best = 0;
    float all = 0;
    for (const Thing& thing : things) {
      if (thing.kind != Kind::Enemy && thing.kind != Kind::Elite && thing.kind != Kind::Obstacle) continue;
      const Vec2 offset = thing.After(kLead) - spot_;
      if (offset.y < 0 || offset.y - thing.reach.y > fighter_.range) continue;
      const float miss = std::abs(offset.x - slope_ * offset.y) / thing.reach.x;
      if (miss >= 1) continue;
      const float worth = Urgency(thing) * (1 - 0.4f * miss * miss);
      best = std::max(best, worth);
      all += worth;
    }
    return best + 0.15f * (all - best);
  }

  Fighter fighter_;
  Vec2 spot_;
  float length_;
  float slope_;
};

}  // namespace

Vec2 ChooseSpot(const Fighter& fighter, std::span<const Thing> things) {
  Vec2 best = fighter.at;
  float bestWorth = std::numeric_limits<float>::lowest();
  for (const float row : kRows) {
    for (int column = 0; column < kColumns; ++column) {
      const Vec2 spot{kLeftmost + kColumnWidth * static_cast<float>(column), kHomeZ + row};
      const float worth = Course(fighter, spot).Worth(things);
      if (worth <= bestWorth) continue;
      best = spot;
      bestWorth = worth;
    }
  }
  return best;
}

}  // namespace driver
