/*
 * Animates the lights around a draw. Selector is driven by a routine that steps its frame along a
 * given path and then blinks it. Marquee runs by itself on every update, and the racing flag
 * changes only its speed, so the wave goes on from where it was.
 */
#include "menus/daily/Lights.h"

#include <cmath>

#include "core/manager/Manager_Medium.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

constexpr double kFastHopSeconds = 0.02;
constexpr double kSlowHopSeconds = 0.1;
constexpr std::size_t kSlowHops = 6;
constexpr double kBlinkSeconds = 0.1;
constexpr int kBlinks = 3;

/// Every third bulb is at its brightest.
constexpr float kBulbsInWave = 3;
constexpr float kIdleWavesASecond = 0.9f;
constexpr float kRacingWavesASecond = 3;

}  // namespace

REGISTER_COMPONENT(Selector);
REGISTER_COMPONENT(Marquee);

// In local terms, since world positions all fall on one point while the window is at scale 0.
void Selector::MoveTo(AnyNode card) { node->SetLocalPosition(card->Parent()->LocalPosition() + card->LocalPosition()); }

// The path is taken by value because the routine outlives the call that starts it.
Routine Selector::Run(std::vector<Ref<Node>> path) {
  const Ref<Image> frame = node->Get<Image>();
  frame->SetAlpha(1);
  for (std::size_t hop = 0; hop < path.size(); ++hop) {
    MoveTo(path[hop]);
    Sound().PlayOneShot("嘀嘀嘀");
    // Of ten hops, 0 to 3 are fast and 4 to 9 slow. Adding to hop, not subtracting from the size,
    // keeps short paths from wrapping below zero.
    co_await Seconds(hop + kSlowHops >= path.size() ? kSlowHopSeconds : kFastHopSeconds);
  }
  for (int blink = 0; blink < kBlinks; ++blink) {
    // The first blink needs no wait, since the last hop has just held the frame still.
    if (blink > 0) co_await Seconds(kBlinkSeconds);
    frame->SetAlpha(0);
    co_await Seconds(kBlinkSeconds);
    frame->SetAlpha(1);
  }
}

void Marquee::Describe(Fields& fields) { BIND(fields, radius); }

void Marquee::Created() {
  bulbs_ = node->GetAllInChildren<Image>();
  if (radius <= 0) return;
  const float step = 360.0f / static_cast<float>(bulbs_.size());
  for (float angle = 0; const Ref<Image>& bulb : bulbs_) {
    bulb->node->SetLocalPosition(AngleAxis(angle, kForward) * kUp * radius);
    angle -= step;
  }
}

void Marquee::Update() {
  phase_ = std::fmod(phase_ + Time::Delta() * (racing ? kRacingWavesASecond : kIdleWavesASecond), 1.0f);
  // At phase 0 the bulbs stand at 0, 1/3, 2/3 and 0 again. Whole turns look alike, so the phase
  // can be wrapped to stay below 1.
  for (float place = 0; const Ref<Image>& bulb : bulbs_) bulb->SetAlpha(glm::fract(place++ / kBulbsInWave - phase_));
}

}  // namespace game
