#pragma once

#include "menus/daily/PrizePanel.h"

namespace game {

/// The lucky wheel. The day's first spin is free and each further one takes a video. A spin pays the slot that stops
/// under the pointer, and fills that slot with a new prize, a little larger with every spin of the day.
class UI_DialPanel final : public DrawPanel {
 public:
  UI_DialPanel() : DrawPanel(kWheelTitle, eAdType::DialReward) {}

  void Describe(Fields& fields) override;
  void Start() override;

 private:
  bool NeedsVideo() const override;
  void SetRewardInfo(int index);

  void StartDial();
  void RandomDial();
  Routine WaitRotate();
  /// The slots stay upright, and one that comes under the pointer flicks it.
  void TurnWheelTo(float degrees);
  int SlotUnderPointer() const;
  void GetReward(int index);

  /// The part that turns, and its six slots, anticlockwise from the top.
  Ref<Node> trans_base;
  std::vector<Ref<RewardCard>> trans_items;
  Ref<Node> Needle;
};

}  // namespace game
