#pragma once

#include "menus/daily/PrizePanel.h"

namespace game {

/// The lucky cards. The player stakes gold or money, a light runs over sixteen covered cards, and the one it stops on
/// pays a random multiple of the stake. The stake can be doubled and halved; the day's first draw for gold is free.
class UI_RandomPanel final : public PrizePanel {
 public:
  UI_RandomPanel() : PrizePanel("RandomPanel", kTitle) {}

  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnter() override;

 private:
  enum TextPosition { kGoldMode, kMoneyMode, kStart, kTitle };

  void SetContent() override;
  RewardEnum Currency() const { return isMoneyMode ? RewardEnum::Money : RewardEnum::Gold; }
  /// The stake.
  int currentNum() const;
  /// The next draw is the day's free one, for which the stake is fixed.
  bool IsFree() const;
  void CheckFirstFree();
  void SetAllCardClose();

  void CutMode(bool moneyMode);
  void Low() { SetStakeLevel(_index - 1); }
  void Hight() { SetStakeLevel(_index + 1); }
  void SetStakeLevel(int level);

  void StartRandom();
  /// Tells the player if there is not enough.
  bool PayStake();
  Routine WaitRandom();
  int RollPrize() const;
  /// In instalments, so that a big win rains coins.
  Routine PayOut(int prize, Vec3 source) const;

  Ref<Node> btn_goldmode, btn_moneymode, btn_start, btn_low, btn_hight;
  Ref<LuckyCard> go_rewardOne;
  Ref<Selector> trans_select;
  Ref<Text> text_goldmode, text_moneymode, text_start;
  /// On the start button.
  Ref<Text> text_stake;
  Ref<Image> img_stake;
  Asset<Sprite> sp_gold, sp_money, sp_onegold, sp_onemoney, sp_greenbtn, sp_redbtn, sp_graybtn;

  std::vector<Ref<LuckyCard>> go_rewards;
  bool isMoneyMode = false;
  /// How many times the base stake has been doubled.
  int _index = 0;
  /// The card that the light hops to next; a draw goes on from where the last one ended.
  int index = 0;
};

}  // namespace game
