#pragma once

#include "menus/daily/PrizePanel.h"

namespace game {

/// The sign-in calendar: a cycle of nine prizes, of which the player takes the next once a day, doubled for watching a
/// video. A missed day costs nothing, since the cycle moves on only when a prize is taken.
class UI_SigninPanel final : public PrizePanel {
 public:
  UI_SigninPanel() : PrizePanel("SigninPanel", kTitle) {}

  void Describe(Fields& fields) override;
  void Created() override;
  void Start() override;
  void OnEnter() override;

 private:
  /// The days' labels come first.
  enum TextPosition { kSignin = 9, kDouble, kTitle };

  void SetContent() override;
  RewardCard& CellOf(int day) const { return *go_signs.at(day - 1); }
  void SetSignInfo(int day, bool taken);
  /// Ticks off the days before the next one, and marks that.
  void ShowCycle();
  void SetCanSign(bool can);
  /// Tells the player if today's prize is gone.
  bool CheckCanSign() const;

  void Signin();
  void Double();
  void DoubleSighInCallBack() { Claim(2); }
  void Claim(int times);

  Ref<RewardCard> go_signinOne;
  Ref<Node> btn_signin, btn_double;
  Ref<Selector> trans_select;
  Ref<Text> text_signin, text_double;
  Asset<Sprite> sp_greybtn, sp_redbtn, sp_orangebtn;
  /// The ground of the cycle's best prize.
  Asset<Sprite> sp_lastDay;

  std::vector<Ref<RewardCard>> go_signs;
  /// Decided on entry, so one visit has one sign-in even if it lasts past midnight.
  bool canSign = false;
};

}  // namespace game
