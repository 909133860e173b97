/*
 * Fills a full-screen poster from its bound fields, animates it and counts down to its end. Show
 * stores the callback, dresses the screen and starts both the tweens and the countdown routine.
 * The close button and the countdown both end in Finish, which passes on whether the poster ran to
 * its end.
 */
#include "platform/outside/HouseAdScreen.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

namespace platform {
namespace {

using engine::Ease;
using engine::Fields;
namespace tween = engine::tween;

constexpr float kPopSeconds = 0.4f;
constexpr float kPopFrom = 0.6f;
/// For the rest of its time the picture creeps towards the viewer, and the rays turn.
constexpr float kCreepTo = 1.07f;
constexpr float kRaysDegrees = -40;

}  // namespace

REGISTER_COMPONENT(HouseAdScreen);

void HouseAdScreen::Words::Describe(Fields& fields) { BIND(fields, en, zh); }

void HouseAdScreen::Poster::Describe(Fields& fields) {
  BIND(fields, picture, ribbon, ground, light, tilt, heading, title, pitch);
}

void HouseAdScreen::Describe(Fields& fields) {
  BIND(fields, seconds, posters, videoHint, interstitialHint);
  BIND(fields, Ground, Glow, Rays, Picture, Ribbon, Dial, Heading, Title, Pitch, Hint, Countdown, Close);
}

void HouseAdScreen::Show(Showing showing, std::function<void(bool)> close) {
  close_ = std::move(close);
  Close->onClick.Add(this, [this] { Finish(false); });
  Hint->SetText((showing.rewarded ? videoHint : interstitialHint).In(showing.chinese));
  // Turns wrap around: with 3 posters, turn 7 shows index 1. The list must hold at least one.
  Dress(posters.at(showing.turn % posters.size()), showing.chinese);
  Animate();
  StartRoutine(CountDown());
}

void HouseAdScreen::Dress(const Poster& poster, bool chinese) {
  Ground->color = poster.ground;
  // Only the colour comes from the poster; each image keeps its own alpha.
  for (const auto& light : {Glow, Rays}) light->color = {engine::Vec3(poster.light), light->Alpha()};
  Picture->sprite = poster.picture;
  Picture->node->SetLocalEuler({0, 0, poster.tilt});
  Ribbon->sprite = poster.ribbon;
  Heading->SetText(poster.heading.In(chinese));
  Title->SetText(poster.title.In(chinese));
  Pitch->SetText(poster.pitch.In(chinese));
}

void HouseAdScreen::Animate() {
  Picture->node->SetLocalScale(kPopFrom);
  // With the default 3 seconds, the pop takes 0.4 and the creep the remaining 2.6, so seconds has
  // to be longer than the pop.
  engine::Sequence(this)
      .Append(tween::Scale(Picture, 1.0f, kPopSeconds).Ease(Ease::OutBack))
      .Append(tween::Scale(Picture, kCreepTo, seconds - kPopSeconds).Linear());
  tween::LocalRotate(Rays, {0, 0, kRaysDegrees}, seconds, tween::Turn::By).Linear();
}

engine::Routine HouseAdScreen::CountDown() {
  // On the scaled clock, which a hitch cannot make skip the advertisement.
  for (float left = seconds; left > 0; left -= engine::Time::Delta()) {
    // Rounded up, so 2.1 seconds left reads 3, and the last number shown is 1, not 0.
    Countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    Dial->fill = left / seconds;
    co_await engine::NextFrame();
  }
  Finish(true);
}

void HouseAdScreen::Finish(bool ranToEnd) {
  // The callback is taken out before it runs, so a second Finish, such as a click after the
  // countdown, does nothing.
  if (const auto close = std::exchange(close_, nullptr)) close(ranToEnd);
}

}  // namespace platform
