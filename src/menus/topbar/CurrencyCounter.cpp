/*
 * Sends a burst of pieces from a place on the canvas to the counter's icon, which throbs as they
 * land. FlyFrom takes an idle burst from the queue or clones the template, launches a random share
 * of its children through Fly, and puts the burst at the back of the queue with a timer that hides
 * it. TakeBurst reads that hidden state as free to use again.
 */
#include "menus/topbar/CurrencyCounter.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

// Longer than a piece's whole sequence, whose last tween, the unwinding, ends at 0.1 + 0.1 + 0.5 =
// 0.7 s.
constexpr float kBurstSeconds = 1;
constexpr float kScatterSeconds = 0.1f;
constexpr float kQuickestFlight = 0.5f;
constexpr float kSlowestFlight = 0.55f;
constexpr float kUnwindDelay = 0.1f;
constexpr int kLeastSpin = 45;
constexpr int kMostSpin = 315;
constexpr int kNearestScatter = 80;
constexpr int kFarthestScatter = 300;
constexpr float kSwellSeconds = 0.08f;
constexpr float kHoldSeconds = 0.04f;
constexpr float kSettleSeconds = 0.06f;

float RandomWhole(int bottom, int top) { return static_cast<float>(Decoration().Range(bottom, top)); }

Vec3 GetRandomPos() {
  const float radius = RandomWhole(kNearestScatter, kFarthestScatter);
  return AngleAxis(RandomWhole(0, 360), kForward) * kUp * radius;
}

}  // namespace

REGISTER_COMPONENT(CurrencyCounter);

void CurrencyCounter::Describe(Fields& fields) { BIND(fields, Icon, Label, BurstTemplate, vector3Dot2); }

void CurrencyCounter::FlyFrom(Vec3 pos) {
  const Ref<Node> burst = TakeBurst();
  burst->SetPosition({pos.x, pos.y, 0});
  burst->SetActive(true);
  const int pieces = burst->ChildCount();
  const int flying = Decoration().Range(pieces / 2, pieces);
  for (int i = 0; i < pieces; ++i) {
    // A reused piece was shrunk to 0 by its last flight, so the flying ones need their size back;
    // the rest stay invisible.
    burst->Child(i)->SetLocalScale(i < flying ? 1 : 0);
    if (i < flying) Fly(burst->Child(i));
  }
  tween::Timer(burst, kBurstSeconds).OnComplete(this, [burst] { burst->SetActive(false); });
  bursts_.push(burst);
}

Ref<Node> CurrencyCounter::TakeBurst() {
  // The front burst started first; if even that one is still showing, a new clone is made.
  if (bursts_.empty() || bursts_.front()->IsActiveInScene()) return BurstTemplate->Clone(BurstTemplate->Parent());
  Ref<Node> oldest = bursts_.front();
  bursts_.pop();
  return oldest;
}

void CurrencyCounter::Fly(const Ref<Node>& piece) {
  const Vec3 scattered = GetRandomPos();
  const Vec3 spin = kForward * RandomWhole(kLeastSpin, kMostSpin);
  const float flightSeconds = Decoration().Range(kQuickestFlight, kSlowestFlight);
  piece->SetLocalPosition(kZero);
  Sequence(piece)
      .Append(tween::LocalMove(piece, scattered, kScatterSeconds).Ease(Ease::OutCubic))
      .Join(tween::Rotate(piece, spin, kScatterSeconds))
      .Append(tween::Move(piece, Icon->Position(), flightSeconds).Ease(Ease::InSine))
      .Join(tween::Scale(piece, 0.0f, kSlowestFlight).Ease(Ease::InCubic))
      .Insert(kScatterSeconds + kUnwindDelay, tween::Rotate(piece, kZero, kQuickestFlight))
      .RealTime()
      .OnComplete(this, &CurrencyCounter::ChangeScale);
}

void CurrencyCounter::ChangeScale() {
  for (const Ref<Node>& part : {Icon, Label->node}) {
    // Pieces land close together, and a throb still running would fight the new one over the
    // scale.
    tween::Kill(part);
    Sequence(part)
        .Append(tween::Scale(part, vector3Dot2, kSwellSeconds))
        .AppendInterval(kHoldSeconds)
        .Append(tween::Scale(part, kOne, kSettleSeconds));
  }
}

}  // namespace game
