/*
 * Turns a press into a spin, a payment and a refilled slot. StartDial begins the spin itself or,
 * when AskForVideo returns true, leaves that to the DialReward event, which calls RandomDial. The
 * winner is not picked beforehand: WaitRotate pays the slot that the final angle leaves under the
 * pointer, so the result follows from the random step count, the random first stride and the angle
 * where the last spin stopped.
 */
#include "menus/daily/UI_DialPanel.h"

#include "core/manager/Formulas.h"
#include "core/manager/Manager_Medium.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

constexpr float kSlotDegrees = 360.0f / kDialPrizeCount;

// A spin is a number of equal steps, of which those after the first 60% are each a tenth shorter than the one before.
constexpr int kFewestSteps = 50;
constexpr int kMostSteps = 80;
constexpr int kShortestStepDegrees = 35;
// Less than the 60 degrees of one slot in six, so a step crosses at most one border and
// TurnWheelTo misses no slot.
constexpr int kLongestStepDegrees = 49;
constexpr int kFullSpeedPercent = 60;
constexpr float kSlowing = 0.9f;
constexpr double kStepSeconds = 0.01;

constexpr float kFlickDegrees = 22;
constexpr float kFlickSeconds = 0.12f;

}  // namespace

REGISTER_COMPONENT(UI_DialPanel);

void UI_DialPanel::Describe(Fields& fields) {
  DrawPanel::Describe(fields);
  BIND(fields, trans_base, trans_items, Needle);
}

void UI_DialPanel::Start() {
  DrawPanel::Start();
  for (const auto& button : {btn_start, btn_startAD}) OnIdlePress(button, [this] { StartDial(); });
  for (int index = 0; index < kDialPrizeCount; ++index) SetRewardInfo(index);
  Listen(eEventTypeEnum::DialReward, &UI_DialPanel::RandomDial);
}

bool UI_DialPanel::NeedsVideo() const { return Record().hasGetFirstFreeDial; }

void UI_DialPanel::SetRewardInfo(int index) {
  // The wheel deals in no super boxes: like equipment, one has no picture here and pays nothing.
  const RewardEnum type = Record().dialRewardTypes.at(index);
  trans_items.at(index)->Show(type == RewardEnum::SBox ? RewardEnum::Equipment : type,
                              Record().dialRewardNums.at(index));
}

void UI_DialPanel::StartDial() {
  if (AskForVideo()) return;
  Record().hasGetFirstFreeDial = true;
  RandomDial();
}

void UI_DialPanel::RandomDial() { RunDraw("WaitRotate", WaitRotate()); }

Routine UI_DialPanel::WaitRotate() {
  const int randomTime = Chance().Range(kFewestSteps, kMostSteps + 1);
  auto stride = static_cast<float>(Chance().Range(kShortestStepDegrees, kLongestStepDegrees + 1));
  float angle = trans_base->LocalEuler().z;
  Sound().PlayOneShot("转盘");
  for (int step = 0; step < randomTime; ++step) {
    // Of 50 steps, the 30 numbered 0 to 29 keep the full stride. From step 30 on, a stride of 40
    // becomes 36, then 32.4, and so on.
    if (step * 100 >= randomTime * kFullSpeedPercent) stride *= kSlowing;
    angle -= stride;
    TurnWheelTo(angle);
    co_await Seconds(kStepSeconds);
  }
  GetReward(SlotUnderPointer());
  OfferNextDraw();
}

void UI_DialPanel::TurnWheelTo(float degrees) {
  const int before = SlotUnderPointer();
  trans_base->SetLocalEuler({0, 0, degrees});
  for (const Ref<RewardCard>& slot : trans_items) slot->node->SetLocalEuler({0, 0, -degrees});
  if (SlotUnderPointer() == before) return;
  tween::Kill(Needle);
  Needle->SetLocalEuler({0, 0, kFlickDegrees});
  tween::LocalRotate(Needle, kZero, kFlickSeconds);
}

int UI_DialPanel::SlotUnderPointer() const {
  // With six slots, a wheel at 130 degrees gives 5 - 2, slot 3. The angle must not be negative:
  // -10 would give 6, past the last slot.
  return kDialPrizeCount - 1 - FloorToInt(trans_base->LocalEuler().z / kSlotDegrees) % kDialPrizeCount;
}

void UI_DialPanel::GetReward(int index) {
  // Pays what the card shows, so it must come before SetRewardInfo puts the next prize there.
  Award(*trans_items.at(index));

  PlayerInformation& record = Record();
  // Counted first, so the new amount includes this spin: with dialNum now 3, a roll of 20 and a
  // Coe of 5 store 35.
  ++record.dialNum;
  const DialData& next = Chance().Pick(Tables().dialDatas);
  record.dialRewardTypes.at(index) = next.Type;
  record.dialRewardNums.at(index) = formulas::SaturatingAdd(Chance().Range(next.MinNum, next.MaxNum + 1),
                                                            formulas::SaturatingMultiply(next.Coe, record.dialNum));
  SetRewardInfo(index);
}

}  // namespace game
