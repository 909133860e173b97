// The round buttons of the daily offers and the gifts, and their red points.
#include "core/framework/Manager_UI.h"
#include "core/manager/Manager_Medium.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/Countdown.h"
#include "menus/main/UI_MainPanel.h"

namespace game {
namespace {

// With the yoyo loop a point swings between full size and 0.9, 0.2 seconds each way.
constexpr float kPulseScale = 0.9f;
constexpr float kPulseSeconds = 0.2f;
/// The cover's alpha at which the menu can be made out.
constexpr float kNearlyClear = 0.1f;

// May be called again for a point that is already pulsing: the old tween is ended and the scale
// put back to 1, so that pulses neither pile up nor start from a shrunken size.
void ShowRedPoint(const Ref<Node>& point, bool shown) {
  tween::Kill(point);
  point->SetLocalScale(1);
  point->SetActive(shown);
  if (shown) tween::Scale(point, kPulseScale, kPulseSeconds).Linear().Loops(kForever, Loop::Yoyo);
}

}  // namespace

void UI_MainPanel::InitOffers() {
  const auto opens = [this](const Ref<Node>& button, UIPanelType type) {
    // The type is captured by value, since the parameter is gone by the time the button is
    // pressed.
    OnPress(button, [type] { Manager_UI::Instance()->PushPanel(type); });
  };
  opens(Btn_dial, UIPanelType::UIDialPanel);
  opens(Btn_signin, UIPanelType::UISigninPanel);
  opens(Btn_random, UIPanelType::UIRandomPanel);
  opens(Btn_ernie, UIPanelType::UIErniePanel);
  opens(Btn_newplayergift, UIPanelType::UINewPlayerGiftPanel);

  SetSuperGiftEnable(!Record().RemoveAds);
  if (!Record().RemoveAds) OnClick(Btn_SuperGift, &UI_MainPanel::ShowSuperGiftPanel);
  Listen(eEventTypeEnum::SetSuperGiftEnable, &UI_MainPanel::SetSuperGiftEnable);
}

void UI_MainPanel::CheckRedPoint() {
  // The clock is read once, so that the sign-in and the gift are judged by the same day even
  // around midnight.
  const DateTime now = Time::Local();
  const PlayerInformation& record = Record();
  ShowRedPoint(trans_store_redpoint, !record.hasGetFirstFreeBox);
  ShowRedPoint(trans_dial_redpoint, !record.hasGetFirstFreeDial);
  ShowRedPoint(trans_random_redpoint, !record.hasGetFirstFreeRandom);
  // Any day other than today counts as not signed, also a later one left by a clock that was set
  // back.
  ShowRedPoint(trans_siginin_redpoint, record.lastSignDate != LastDate::Of(now));
  ShowRedPoint(trans_ernie_redpoint, record.ernieNum < kErnieCardCount && !record.NextErnieDrawNeedsVideo());
  CheckNewPlayerGift(now);
}

void UI_MainPanel::CheckNewPlayerGift(DateTime now) {
  const PlayerInformation& record = Record();
  const bool firstTaken = record.hasGetNewPlayerGiftFirst;
  const bool bothTaken = firstTaken && record.hasGetNewPlayerGiftSecond;
  // A first gift taken on the 5th waits while today is the 5th; on the 6th the comparison fails
  // and the red point returns for the second. A date ahead of the clock waits too.
  const bool waiting = firstTaken && !bothTaken && record.getfirstNewplayergiftDate >= LastDate::Of(now);
  Btn_newplayergift->SetActive(!bothTaken);
  go_timedown->SetActive(waiting);
  ShowRedPoint(trans_newgift_redpoint, !bothTaken && !waiting);
  // This runs whenever the menu is entered or resumed, so the previous countdown must end before
  // another starts.
  countdown_.Stop();
  if (waiting) countdown_ = StartRoutine(WaitTimeDown());
}

Routine UI_MainPanel::WaitTimeDown() {
  return CountMinutesToMidnight([this](const std::string& left) { text_timedown->SetText(left); },
                                [this] {
                                  // Leaves the same picture that CheckNewPlayerGift would draw on
                                  // the next day, without waiting for the menu to be entered
                                  // again.
                                  go_timedown->SetActive(false);
                                  ShowRedPoint(trans_newgift_redpoint, true);
                                });
}

Routine UI_MainPanel::waitToShowSuperGift() {
  // The flag may be left from the last visit, and a reward flight that the offer covered could never close.
  while (!Medium().CanShowSuperGift || Medium().lastSceneIsBattle || BlackBg->Alpha() > kNearlyClear) {
    co_await NextFrame();
  }
  // The push comes before the routine ends, so OpenHintedTab passes from waiting for the offer to
  // waiting for its panel.
  Manager_UI::Instance()->PushPanel(UIPanelType::UISuperGiftPanel);
}

void UI_MainPanel::ShowSuperGiftPanel() {
  Manager_UI::Instance()->PushPanel(UIPanelType::UISuperGiftPanel);
  Sound().PlayClick();
}

void UI_MainPanel::SetSuperGiftEnable(bool isOpen) { Btn_SuperGift->SetActive(isOpen); }

}  // namespace game
