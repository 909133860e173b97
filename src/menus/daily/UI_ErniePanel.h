#pragma once

#include "menus/daily/PrizePanel.h"

namespace game {

/// The slot grid: sixteen prizes, each of which can be won once a day. A draw runs a light over the cards that are
/// left and pays the one it stops on. Every third draw takes a video.
class UI_ErniePanel final : public DrawPanel {
 public:
  UI_ErniePanel() : DrawPanel(kGridTitle, eAdType::ErnieReward) {}

  void Describe(Fields& fields) override;
  void Start() override;

 private:
  void SetContent() override;
  bool NeedsVideo() const override;
  void SetAllCardInfo();
  /// Grey once no card is left.
  void SetButtonFaces();

  void StartRandomReward();
  void RandomReward();
  Routine WaitRandom();
  void Take(const Ref<RewardCard>& card);

  Ref<RewardCard> go_rewardOne;
  Ref<Selector> trans_select;
  Ref<Text> text_notice;
  Asset<Sprite> sp_redbtn, sp_goldbtn, sp_greybtn;

  std::vector<Ref<RewardCard>> go_rewards;
  /// The cards that are left, in the grid's order.
  std::vector<Ref<RewardCard>> canRandomReward;
};

}  // namespace game
