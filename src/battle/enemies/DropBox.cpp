#include "battle/enemies/DropBox.h"

#include <cmath>
#include <utility>

#include "core/manager/Manager_Medium.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(DropBox);

namespace {

constexpr float kBoxScale = 0.8f;
constexpr float kShowSeconds = 0.6f;
constexpr float kFlightSeconds = 0.2f;
/// Just off the screen's bottom left corner.
const Vec3 kCounter{-3.54f, 1, -46};
const Vec3 kTurnPerFrame{0, -5, 0};
constexpr int kBoxLevels = 3;
/// At this time scale or below the game counts as paused.
constexpr float kPausedScale = 0.1f;

}  // namespace

void DropBox::Describe(Fields& fields) { BIND(fields, Box, par, quan); }

void DropBox::ShowBox(bool /*isElite*/) {
  Box->SetLocalEuler({0, 180, 0});
  node->SetLocalScale(kBoxScale);
  NeedRotate = true;

  scale.Kill();
  move.Kill();
  scale = tween::Scale(node, 0.0f, kFlightSeconds).Linear().Delay(kShowSeconds).RealTime();
  move = tween::Move(node, kCounter, kFlightSeconds).Linear().Delay(kShowSeconds).RealTime();
  move.OnComplete(this, &DropBox::Arrive);

  par->Play();
  quan->Play();
  GetBoxInfo();
  Sound().PlayOneShot("BoxShow");
  Medium().IsGetBoxSlow = true;
}

void DropBox::Update() {
  if (!NeedRotate) return;
  Box->TurnSelf(kTurnPerFrame);
  const double now = Time::RealNow();
  const auto sinceLastFrame = static_cast<float>(now - std::exchange(_timeAtLastFrame, now));
  // Paused, the halo would stand still; it is moved on by hand on real time.
  if (std::abs(Time::Scale()) <= kPausedScale) par->Simulate(sinceLastFrame, ParticleSystem::Reach::Alone);
}

void DropBox::GetBoxInfo() { Medium().currentStageBoxLvList.push_back(Chance().Range(1, kBoxLevels + 1)); }

void DropBox::Arrive() {
  EventCenter::Broadcast(eEventTypeEnum::AddBoxNum);
  NeedRotate = false;
  Sound().PlayOneShot("GetDrop");
  Medium().IsGetBoxSlow = false;
  node->SetActive(false);
}

}  // namespace game
