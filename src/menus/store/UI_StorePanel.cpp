/*
 * Runs the store tab, where purchases take one of two ways. A box button goes through BuyBox,
 * which leaves the kind and price on the Manager_Medium and then pushes the box panel, shows a
 * video or grants the free box. A pack button just broadcasts its event, and the listener that
 * SetUpPack registered grants the pack. The flags on the player's record decide what OnEnter
 * shows, so a grant has to set them as well as change the view.
 */
#include "menus/store/UI_StorePanel.h"

#include <array>

#include "core/framework/Manager_UI.h"
#include "core/manager/Manager_Medium.h"
#include "core/manager/Rewards.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Tweens.h"
#include "menus/Countdown.h"
#include "services/AdManager.h"

namespace game {
namespace {

constexpr int kDailyMoney = 80'000;
constexpr int kDailyGold = 8'000;
using Packs = std::array<int, 4>;
// Position i belongs to button i of btn_buygold, and the money packs below pair with btn_buymoney
// in the same way. A change of order here needs the same change in the scene.
constexpr Packs kGoldPacks = {600, 3'500, 14'000, 30'000};
constexpr Packs kMoneyPacks = {6'000, 35'000, 140'000, 300'000};

constexpr float kCollapseSeconds = 0.3f;
constexpr std::string_view kCountdown = "ShowCountDown";

void WriteAmounts(const std::vector<Ref<Node>>& buttons, const Packs& packs) {
  for (std::size_t i = 0; i < packs.size(); ++i) {
    // at() throws if the scene binds fewer buttons than there are packs, rather than reading past
    // the end.
    buttons.at(i)->FindDescendant("Amount")->Get<Text>()->SetText(std::to_string(packs[i]));
  }
}

void WriteAll(const std::vector<Ref<Text>>& labels, const std::string& text) {
  for (const Ref<Text>& label : labels) label->SetText(text);
}

// Works through the canvas group, so the node stays active and can still be resized while its
// contents are out of sight.
void ShowContents(const Node& part, bool shown) {
  const Ref<CanvasGroup> group = part.Get<CanvasGroup>();
  group->alpha = shown ? 1 : 0;
  group->takesInput = shown;
}

}  // namespace

REGISTER_COMPONENT(UI_StorePanel);

void UI_StorePanel::Describe(Fields& fields) {
  BIND(fields, btn_buyNBox, btn_buyNBoxAD, btn_buyNBoxGold, btn_buySBox, btn_buyBox10);
  BIND(fields, text_boxestitle, text_nbox, text_sbox, text_freebox, text_adbox, text_sboxprice);
  BIND(fields, go_adRate, go_goldRate, btn_ProbAd, btn_ProbGold, btn_ProbAd_close, btn_ProbGold_close);
  BIND(fields, go_timelimitPart, btn_buytimelimit, text_timelimit, text_timelimittitile);
  BIND(fields, text_timelimitgolddes, text_timelimitmoneydes, text_timelimitgold, text_timelimitmoney);
  BIND(fields, btn_buygold, btn_buymoney, text_goldtitiles, text_moneytitiles, text_claims, ps_taken);
}

void UI_StorePanel::Start() {
  SetUpBoxes();
  SetUpPacks();
}

void UI_StorePanel::SetUpBoxes() {
  Listen(eEventTypeEnum::FreeBox, &UI_StorePanel::BuyNBox);
  // All three share one handler. Whether the box is free or costs a video is decided in BuyBox
  // from the record, not by which button was pressed.
  for (const Ref<Node>& button : {btn_buyNBox, btn_buyNBoxAD, btn_buyNBoxGold}) {
    OnPress(button, [this] { BuyBox(true, 0); });
  }
  OnPress(btn_buySBox, [this] { BuyBox(false, sboxprice); });
  OnPress(btn_buyBox10, [] {});
  OnPress(btn_ProbAd, [this] { go_adRate->node->SetActive(true); });
  OnPress(btn_ProbAd_close, [this] { go_adRate->node->SetActive(false); });
  OnPress(btn_ProbGold, [this] { go_goldRate->node->SetActive(true); });
  OnPress(btn_ProbGold_close, [this] { go_goldRate->node->SetActive(false); });
}

void UI_StorePanel::SetUpPacks() {
  using enum eEventTypeEnum;
  SetUpPack(btn_buytimelimit, Daily, &UI_StorePanel::Reward_Daily);
  // The pack's index is a template argument because a listener here is a member function without
  // parameters, so each pack needs a function of its own.
  SetUpPack(btn_buygold.at(0), Gold1, &UI_StorePanel::Reward_Gold<0>);
  SetUpPack(btn_buygold.at(1), Gold2, &UI_StorePanel::Reward_Gold<1>);
  SetUpPack(btn_buygold.at(2), Gold3, &UI_StorePanel::Reward_Gold<2>);
  SetUpPack(btn_buygold.at(3), Gold4, &UI_StorePanel::Reward_Gold<3>);
  SetUpPack(btn_buymoney.at(0), Money1, &UI_StorePanel::Reward_Money<0>);
  SetUpPack(btn_buymoney.at(1), Money2, &UI_StorePanel::Reward_Money<1>);
  SetUpPack(btn_buymoney.at(2), Money3, &UI_StorePanel::Reward_Money<2>);
  SetUpPack(btn_buymoney.at(3), Money4, &UI_StorePanel::Reward_Money<3>);
}

void UI_StorePanel::SetUpPack(const Ref<Node>& button, eEventTypeEnum event, void (UI_StorePanel::*grant)()) {
  Listen(event, grant);
  // The click grants nothing itself. Whatever else broadcasts the event gives the pack too, by the
  // same path.
  OnClick(button, [event] { EventCenter::Broadcast(event); });
}

void UI_StorePanel::OnEnter() {
  Panel::OnEnter();
  // Odds left open on an earlier visit are closed again.
  go_adRate->node->SetActive(false);
  go_goldRate->node->SetActive(false);
  ShowNormalBoxButton();
  go_timelimitPart->SetActive(!Record().hasGetFirstTimeLimit);
  // Restarting under a fixed name lets Reward_Daily stop the countdown by that name.
  RestartRoutine(kCountdown,
                 CountSecondsToMidnight([this](const std::string& left) { text_timelimit->SetText(left); }));
}

void UI_StorePanel::SetContent() {
  using namespace store_text;
  text_timelimittitile->SetText(Line(kDailyPack));
  text_timelimitgolddes->SetText(Line(kGold));
  text_timelimitmoneydes->SetText(Line(kMoney));
  text_timelimitgold->SetText(std::to_string(kDailyGold));
  text_timelimitmoney->SetText(std::to_string(kDailyMoney));

  text_boxestitle->SetText(Line(kBoxes));
  text_nbox->SetText(Line(kNormalBox));
  text_sbox->SetText(Line(kSuperBox));
  text_freebox->SetText(Line(kFree));
  text_adbox->SetText(Line(kWatch));
  text_sboxprice->SetText(std::to_string(sboxprice));
  go_adRate->SetContent();
  go_goldRate->SetContent();

  WriteAll(text_goldtitiles, Line(kGold));
  WriteAll(text_moneytitiles, Line(kMoney));
  WriteAll(text_claims, Line(kClaim));
  WriteAmounts(btn_buygold, kGoldPacks);
  WriteAmounts(btn_buymoney, kMoneyPacks);
}

// The two buttons test the same flag in opposite senses, so exactly one of them is active.
void UI_StorePanel::ShowNormalBoxButton() {
  btn_buyNBox->SetActive(!Record().hasGetFirstFreeBox);
  btn_buyNBoxAD->SetActive(Record().hasGetFirstFreeBox);
}

void UI_StorePanel::BuyBox(bool isADNbox, int price) {
  Sound().PlayOneShot("购买按钮");
  // Written before any panel is pushed, as the box panel reads both values on entering and
  // isADNBox again during its animation.
  Medium().isADNBox = isADNbox;
  Medium().boxAgainPrice = price;
  if (!isADNbox) {
    // This is a test and not a payment: with 299 gold a box at 300 ends here with a notice, and
    // with 300 the panel opens and takes the gold.
    if (Record().gold < price) return ShowNotice(Medium().GetPublicContent(public_text::kNotEnoughGold));
    // The box panel charges the price, for this box and for every further one.
    Medium().isStoreBox = true;
    Manager_UI::Instance()->PushPanel(UIPanelType::UIOpenboxPanel);
  } else if (Record().hasGetFirstFreeBox) {
    // No box yet: it comes with the FreeBox event, which SetUpBoxes ties to BuyNBox.
    AdManager::Instance()->ShowVideo(eAdType::FreeBox);
  } else {
    BuyNBox();
    // From here on BuyBox takes the video branch, so the button has to be swapped in the same
    // step.
    Record().hasGetFirstFreeBox = true;
    ShowNormalBoxButton();
  }
}

void UI_StorePanel::BuyNBox() { GrantReward(RewardEnum::NBox, 1); }

void UI_StorePanel::Reward_Daily() {
  // Both grants and the effect read the button's position, so they come before the part starts to
  // collapse.
  GrantReward(RewardEnum::Money, kDailyMoney, btn_buytimelimit->Position());
  GrantReward(RewardEnum::Gold, kDailyGold, btn_buytimelimit->Position());
  Celebrate(*btn_buytimelimit);
  Record().hasGetFirstTimeLimit = true;

  // The contents vanish first, or they would stick out of the shrinking part. They are made
  // visible again only once the node is inactive, so they do not flash up at the end.
  ShowContents(*go_timelimitPart, false);
  tween::Size(go_timelimitPart, {RectOf(go_timelimitPart).Width(), 0}, kCollapseSeconds).OnComplete(this, [this] {
    go_timelimitPart->SetActive(false);
    ShowContents(*go_timelimitPart, true);
  });
  // The label it writes to is on its way out; the next OnEnter starts it again.
  StopRoutine(kCountdown);
}

// pack picks both the amount and the button: Reward_Gold<1> grants 3'500 from the second button.
// SetUpPacks checks the same buttons with at(), so the plain index here stays in range.
template <int pack>
void UI_StorePanel::Reward_Gold() {
  GrantReward(RewardEnum::Gold, kGoldPacks[pack], btn_buygold[pack]->Position());
  Celebrate(*btn_buygold[pack]);
}

template <int pack>
void UI_StorePanel::Reward_Money() {
  GrantReward(RewardEnum::Money, kMoneyPacks[pack], btn_buymoney[pack]->Position());
  Celebrate(*btn_buymoney[pack]);
}

void UI_StorePanel::Celebrate(const Node& button) {
  // One effect serves all the packs, so it is moved to the button just used before it plays.
  ps_taken->node->SetPosition(button.Position());
  ps_taken->Play();
}

}  // namespace game
