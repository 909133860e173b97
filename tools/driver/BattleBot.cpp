#include "driver/BattleBot.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "battle/flow/UI_BattlePanel.h"
#include "battle/player/Player.h"
#include "core/manager/Formulas.h"
#include "core/manager/Manager_Medium.h"
#include "driver/Driver.h"
#include "driver/Footwork.h"
#include "driver/Outfitting.h"
#include "driver/Sight.h"
#include "driver/State.h"

namespace driver {
namespace {

using namespace game;  // NOLINT(google-build-using-namespace)
using Kind = Thing::Kind;

constexpr double kLoadingSeconds = 3;
constexpr int kFramesPerGlance = 6;
constexpr double kLapseSeconds = 0.5;

/// How far the fighter goes for a canvas unit of the finger.
constexpr float kGearing = 0.016f;
/// The finger comes down over the fighter, at this height, and stays this far inside the screen.
constexpr float kGripY = 960;
constexpr float kGripMargin = 90;
constexpr float kScreenMargin = 5;
/// What it takes the finger to get to a button, or back.
constexpr double kReachSeconds = 0.25;

constexpr float kVehicleRange = 36;
/// A gun needs that reach to hit an elite from a safe distance.
constexpr float kEliteRange = 24;
constexpr double kSecondsBetweenSwitches = 3;

/// The air strike is called on an elite that has come that close, on a crowd, or on a few when little health is left.
constexpr float kStrikeZ = -16;
constexpr int kCrowd = 10;
constexpr int kFew = 3;
constexpr float kLowHealth = 0.35f;

/// What the gun in that slot is worth just now; 0 for an empty slot.
float GunWorth(int place, bool againstElite) {
  const BagItemPtr& item = Record().EquipItems.at(place);
  if (IsEmpty(item)) return 0;
  if (!againstElite) return WorthOf(item);
  // What hits many at once is no better against one.
  const WeaponData& gun = Tables().TryGetWeaponData(item->Id);
  return static_cast<float>(formulas::ItemStat(gun, *item, gun.Damage)) * (gun.Distance < kEliteRange ? 0.5f : 1);
}

class BattleBot {
 public:
  BattleBot(Driver& driver, const BotSkill& skill, Onlooker onlooker, double until)
      : driver_(driver), skill_(skill), onlooker_(std::move(onlooker)), until_(until) {}

  void Play() {
    // An earlier command may have left the finger anywhere.
    driver_.GetGame().Release();
    while (IsOn()) {
      if (!Player::Existing() || !Player::Existing()->canMove) {
        driver_.Frame();
        continue;
      }
      Look();
      if (!skill_.standsStill) UseButtons();
      if (!IsOn()) break;
      if (!skill_.standsStill) Think();
      for (int frame = 0; frame < kFramesPerGlance && IsOn(); ++frame) Steer();
    }
    if (finger_) driver_.GetGame().Release();
  }

 private:
  bool IsOn() const { return driver_.Seconds() < until_ && TopPanel() == "UIBattlePanel"; }
  static Vec2 Position() { return OnRoad(Player::Instance()->node->Position()); }

  /// Takes a glance, and becomes aware of an earlier one, carried forward to the present.
  void Look() {
    glances_.push_back(Glance::Take(glances_.empty() ? Glance{} : glances_.back()));
    if (onlooker_) onlooker_(glances_.back());
    const auto delay = static_cast<size_t>(std::lround(skill_.reaction * Driver::kFramesPerSecond / kFramesPerGlance));
    if (glances_.size() <= delay) return;
    if (glances_.size() > delay + 1) glances_.pop_front();
    known_ = glances_.front().things;
    for (Thing& thing : known_) thing.at = thing.After(static_cast<float>(Time::Now() - glances_.front().time));
  }

  void Think() {
    if (goal_ && driver_.Seconds() < absentUntil_) return;
    if (driver_.Dice().Value() < skill_.lapses * kFramesPerGlance / Driver::kFramesPerSecond) {
      absentUntil_ = driver_.Seconds() + kLapseSeconds;
    }

    const Player& player = *Player::Instance();
    const Fighter fighter{.at = Position(),
                          .goal = goal_.value_or(Position()),
                          .speed = skill_.fingerSpeed * kGearing * Medium().buff_downspeedCoe,
                          .range = player.weapon_current ? player.weapon_current->Distance : kVehicleRange,
                          .isArmoured = player.isCar};
    const Vec2 spot = ChooseSpot(fighter, known_);
    if (spot != goal_) slip_ = driver_.Dice().Range(-skill_.sloppiness, skill_.sloppiness);
    goal_ = spot;
  }

  /// One frame of the finger.
  void Steer() {
    // Time stays slow if the finger came down while a drop box was flying; another touch mends that.
    if (finger_ && Time::Scale() < 1 && !Medium().IsGetBoxSlow) return Lift();
    if (!finger_) {
      const float across = kCanvasSize.x / 2 + (Position().x - 1) / kGearing;
      finger_ = Vec2(std::clamp(across, kGripMargin, kCanvasSize.x - kGripMargin), kGripY);
      return driver_.Down(*finger_);
    }

    if (!goal_) return driver_.Frame();
    const Vec2 way = (*goal_ + Vec2(slip_, 0) - Position()) / kGearing;
    const float longest = skill_.fingerSpeed / Driver::kFramesPerSecond;
    if (glm::length(way) < 1) return driver_.Frame();
    const Vec2 next = *finger_ + Vec2(way.x, -way.y) * std::min(1.0f, longest / glm::length(way));
    if (next != glm::clamp(next, Vec2(kScreenMargin), kCanvasSize - kScreenMargin)) return Lift();
    finger_ = next;
    driver_.Move(next);
  }

  void Lift() {
    if (std::exchange(finger_, std::nullopt)) driver_.Up();
    driver_.WaitUntil([this] { return !IsOn(); }, kReachSeconds);
  }

  void Press(const char* button) {
    Lift();
    if (!IsOn() || !Sight(driver_).Sees(button)) return;
    const Vec2 point = Sight(driver_).CentreOf(button);
    driver_.Tap(point);
    Lift();
  }

  int CountWithinStrike(Kind kind) const {
    return static_cast<int>(std::ranges::count_if(
        known_, [kind](const Thing& thing) { return thing.kind == kind && thing.at.y < kStrikeZ; }));
  }

  void UseButtons() {
    const Player& player = *Player::Instance();
    const bool isLow = static_cast<float>(player.HP) < kLowHealth * static_cast<float>(player.maxHp);
    const bool wantsStrike =
        CountWithinStrike(Kind::Elite) > 0 || CountWithinStrike(Kind::Enemy) >= (isLow ? kFew : kCrowd);
    if (wantsStrike && !std::exchange(hasStruck_, true) && Sight(driver_).Sees("btn_skill1"))
      return Press("btn_skill1");

    // The weapon buttons show in the slow motion, which needs an enemy about; lent guns and vehicles have none.
    const bool hasChoice = !player.isCar && Medium().SelectLevelData->Kind() != eLevelType::Shot;
    if (!hasChoice || known_.empty() || driver_.Seconds() < nextSwitch_) return;
    const bool againstElite = std::ranges::count(known_, Kind::Elite, &Thing::kind) > 0;
    const float lead = GunWorth(slot::kSecondWeapon, againstElite) - GunWorth(slot::kFirstWeapon, againstElite);
    const bool holdsSecond = Record().GunInBattle == 1;
    if (holdsSecond ? lead >= 0 : lead <= 0) return;
    nextSwitch_ = driver_.Seconds() + kSecondsBetweenSwitches;
    Press(holdsSecond ? "btn_weapon1" : "btn_weapon2");
  }

  Driver& driver_;
  BotSkill skill_;
  Onlooker onlooker_;
  double until_;

  /// The newest last.
  std::deque<Glance> glances_;
  std::vector<Thing> known_;
  std::optional<Vec2> goal_;
  /// By how much the finger will miss the goal.
  float slip_ = 0;
  /// Absent while it is lifted.
  std::optional<Vec2> finger_;
  double absentUntil_ = 0;
  bool hasStruck_ = false;
  double nextSwitch_ = 0;
};

}  // namespace

void PlayBattle(Driver& driver, double seconds, const BotSkill& skill, const Onlooker& onlooker) {
  const double until = driver.Seconds() + seconds;
  if (!driver.WaitUntil([] { return static_cast<bool>(UI_BattlePanel::Instance); }, kLoadingSeconds)) {
    throw std::runtime_error("there is no battle");
  }
  BattleBot(driver, skill, onlooker, until).Play();
}

}  // namespace driver
