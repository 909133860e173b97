#include "driver/Monkey.h"

#include "driver/Driver.h"
#include "driver/Sight.h"

namespace driver {
namespace {

using engine::Vec2;

/// Mostly something that reacts: blind taps would seldom get past the first screen.
Vec2 PickPoint(Driver& driver) {
  constexpr float kShareAimed = 0.8f;
  engine::Random& dice = driver.Dice();
  if (dice.Value() < kShareAimed) {
    if (const std::optional<Vec2> target = Sight(driver).PickTarget(dice)) return *target;
  }
  const float x = dice.Value();
  return Vec2(x, dice.Value()) * engine::kCanvasSize;
}

void Tap(Driver& driver) { driver.Tap(PickPoint(driver)); }

void DoubleTap(Driver& driver) {
  const Vec2 point = PickPoint(driver);
  driver.Tap(point);
  driver.Wait(driver.Dice().Range(0.0f, 0.15f));
  driver.Tap(point);
}

/// Taps that reach the game in one frame, as they do after a hitch.
void Flurry(Driver& driver) {
  Vec2 point = PickPoint(driver);
  for (int taps = driver.Dice().Range(1, 4); taps > 0; --taps) {
    driver.GetGame().Press(point);
    driver.GetGame().Release();
    if (driver.Dice().OneIn(2)) point = PickPoint(driver);
  }
  driver.Frame();
}

void Drag(Driver& driver) {
  const Vec2 from = PickPoint(driver);
  driver.Drag(from, PickPoint(driver));
}

void Wait(Driver& driver) { driver.Wait(driver.Dice().Range(0.05f, 1.5f)); }

/// The finger stays down while panels, advertisements and scenes come and go under it.
void SlowDrag(Driver& driver) {
  driver.Down(PickPoint(driver));
  Wait(driver);
  driver.Move(PickPoint(driver));
  Wait(driver);
  driver.Up();
}

void Pause(Driver& driver) {
  driver.GetGame().SetPaused(true);
  Wait(driver);
  driver.GetGame().SetPaused(false);
}

void PauseInMidDrag(Driver& driver) {
  driver.Down(PickPoint(driver));
  driver.Move(PickPoint(driver));
  Pause(driver);
  driver.Up();
}

struct Action {
  void (*act)(Driver&);
  int percent;
};
constexpr Action kActions[] = {{Tap, 42},     {Flurry, 8}, {DoubleTap, 10}, {Drag, 15},
                               {SlowDrag, 4}, {Wait, 17},  {Pause, 2},      {PauseInMidDrag, 2}};

}  // namespace

void Monkey(Driver& driver, int actions) {
  driver.GetGame().SetPaused(false);
  for (int done = 0; done < actions; ++done) {
    const Action* action = kActions;
    for (int roll = driver.Dice().Range(0, 100); roll >= action->percent; ++action) roll -= action->percent;
    action->act(driver);
  }
}

}  // namespace driver
