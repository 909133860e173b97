/*
 * Takes a stake, runs a light over the cards and pays the one it stops on. The mode and the stake
 * level in _index are shared by the whole draw: they set the price in PayStake, the row and the
 * range in RollPrize, and the currency and the instalments in PayOut. Neither may therefore change
 * between the payment of the stake and the end of the payout. The prize is rolled after the light
 * has stopped, so the choice of card has no influence on the amount.
 */
#include "menus/daily/UI_RandomPanel.h"

#include "core/manager/Manager_Medium.h"
#include "core/manager/Rewards.h"
#include "engine/scene/Fields.h"
#include "services/LogServerManager.h"

namespace game {
namespace {

constexpr int kRewardCount = 16;
constexpr int kBaseStake = 10;
/// One more doubling would not fit an int.
constexpr int kTopStakeLevel = 27;

// Two laps of sixteen and one hop, up to three laps and one hop. Both extremes end on the card
// where the light started.
constexpr int kFewestHops = 33;
constexpr int kMostHops = 49;
constexpr double kRevealDelay = 1;

constexpr int kMoneyInstalment = 1000;
constexpr int kGoldInstalment = 100;
constexpr int kMostPayments = 100;
constexpr double kInstalmentSeconds = 0.02;

}  // namespace

REGISTER_COMPONENT(UI_RandomPanel);

void UI_RandomPanel::Describe(Fields& fields) {
  PrizePanel::Describe(fields);
  BIND(fields, btn_goldmode, btn_moneymode, btn_start, btn_low, btn_hight, go_rewardOne, trans_select);
  BIND(fields, text_goldmode, text_moneymode, text_start, text_stake, img_stake);
  BIND(fields, sp_gold, sp_money, sp_onegold, sp_onemoney, sp_greenbtn, sp_redbtn, sp_graybtn);
}

void UI_RandomPanel::Start() {
  PrizePanel::Start();
  OnIdlePress(btn_goldmode, [this] { CutMode(false); });
  OnIdlePress(btn_moneymode, [this] { CutMode(true); });
  OnIdlePress(btn_start, [this] { StartRandom(); });
  OnIdlePress(btn_low, [this] { Low(); });
  OnIdlePress(btn_hight, [this] { Hight(); });
  go_rewards = Deal(go_rewardOne, kRewardCount);
  SetAllCardClose();
}

void UI_RandomPanel::OnEnter() {
  PrizePanel::OnEnter();
  // Done on each entry, as the free draw may have come back since the last one. The first entry
  // precedes Start, which deals the cards, so CheckFirstFree must not touch them.
  CheckFirstFree();
}

void UI_RandomPanel::SetContent() {
  PrizePanel::SetContent();
  text_goldmode->SetText(Line(kGoldMode));
  text_moneymode->SetText(Line(kMoneyMode));
  text_start->SetText(Line(kStart));
}

int UI_RandomPanel::currentNum() const { return kBaseStake << _index; }

bool UI_RandomPanel::IsFree() const { return !isMoneyMode && !Record().hasGetFirstFreeRandom; }

void UI_RandomPanel::CheckFirstFree() {
  const bool free = IsFree();
  // The free draw shows a stake of 0 but is rolled as if the base stake of 10 had been paid. A
  // level chosen earlier in money mode is lost here, so it cannot raise the free prize.
  if (free) _index = 0;
  SetFace(btn_start, free ? sp_greenbtn : sp_redbtn);
  for (const auto& button : {btn_low, btn_hight}) SetFace(button, free ? sp_graybtn : sp_redbtn);
  text_stake->SetText(std::to_string(free ? 0 : currentNum()));
}

void UI_RandomPanel::SetAllCardClose() {
  // The cards get the stake as a multiple of the base: at level 3 the stake is 80 and the multiple
  // 8.
  for (const Ref<LuckyCard>& card : go_rewards) card->Close(currentNum() / kBaseStake);
}

void UI_RandomPanel::CutMode(bool moneyMode) {
  if (std::exchange(isMoneyMode, moneyMode) == moneyMode) return;
  // Goes before SetAllCardClose, because it may reset the level from which the cards' multiple is
  // worked out.
  CheckFirstFree();
  SetAllCardClose();
  SetFace(btn_goldmode, moneyMode ? sp_graybtn : sp_redbtn);
  SetFace(btn_moneymode, moneyMode ? sp_redbtn : sp_graybtn);
  img_stake->sprite = moneyMode ? sp_onemoney : sp_onegold;
  for (const Ref<LuckyCard>& card : go_rewards) card->SetCurrency(moneyMode ? sp_money : sp_gold);
}

void UI_RandomPanel::SetStakeLevel(int level) {
  // Presses past either end are ignored, which keeps the shift in currentNum within 0 to 27. While
  // the draw is free the level stays at 0.
  if (IsFree() || level < 0 || level > kTopStakeLevel) return;
  _index = level;
  SetAllCardClose();
  text_stake->SetText(std::to_string(currentNum()));
}

void UI_RandomPanel::StartRandom() {
  if (IsFree()) {
    // Spent before the draw begins. CheckFirstFree then finds no free draw left and shows the
    // ordinary stake and button faces.
    Record().hasGetFirstFreeRandom = true;
    CheckFirstFree();
  } else if (!PayStake()) {
    return;
  }
  LogServerManager::Instance->LogStringEvent("幸运卡");
  SetAllCardClose();
  RunDraw("WaitRandom", WaitRandom());
}

bool UI_RandomPanel::PayStake() {
  if ((isMoneyMode ? Record().money : Record().gold) < currentNum()) {
    ShowNotice(Medium().GetPublicContent(isMoneyMode ? public_text::kNotEnoughMoney : public_text::kNotEnoughGold));
    return false;
  }
  if (isMoneyMode) {
    Medium().AddMoney(-currentNum());
  } else {
    Medium().AddGold(-currentNum());
  }
  return true;
}

Routine UI_RandomPanel::WaitRandom() {
  std::vector<Ref<Node>> path(Chance().Range(kFewestHops, kMostHops + 1));
  for (Ref<Node>& stop : path) {
    stop = go_rewards[index]->node;
    // Moves on while the path is built, before the light runs. From card 5, a path of 34 stops
    // ends on card (5 + 33) % 16 = 6 and leaves index at 7.
    index = (index + 1) % kRewardCount;
  }
  co_await trans_select->Run(path);

  const Ref<LuckyCard> winner = path.back()->Get<LuckyCard>();
  const int prize = RollPrize();
  winner->TurnOver(prize, true);
  Celebrate(winner, Currency(), prize);
  co_await PayOut(prize, winner->node->Position());

  co_await Seconds(kRevealDelay);
  for (const Ref<LuckyCard>& card : go_rewards) {
    // These amounts are for show: they are rolled afresh from the same range as the prize, and
    // nothing grants them.
    if (card != winner) card->TurnOver(RollPrize(), false);
  }
}

int UI_RandomPanel::RollPrize() const {
  const LuckyCardData& rates = Tables().GetLuckData(_index);
  const auto stake = static_cast<float>(currentNum());
  // The row belongs to the stake level, so the odds may differ from level to level. With rates of
  // 0.5 and 2, a stake of 80 gives between 40 and 160, cut to a whole number.
  return TruncToInt(isMoneyMode ? Chance().Range(rates.Rate_Money_min * stake, rates.Rate_Money_max * stake)
                                : Chance().Range(rates.Rate_Gold_min * stake, rates.Rate_Gold_max * stake));
}

Routine UI_RandomPanel::PayOut(int prize, Vec3 source) const {
  const int instalment = isMoneyMode ? kMoneyInstalment : kGoldInstalment;
  // One payment is kept for the remainder. A gold prize of 250 is paid as 100, 100 and 50; a money
  // prize of 500,000 as 99 times 1,000 and then 401,000, so a big win still takes no more than 100
  // payments.
  const int instalments = prize > instalment ? std::min(prize / instalment, kMostPayments - 1) : 0;
  for (int paid = 0; paid < instalments; ++paid) {
    GrantReward(Currency(), instalment, source);
    co_await Seconds(kInstalmentSeconds);
  }
  GrantReward(Currency(), prize - instalments * instalment, source);
}

}  // namespace game
