/*
 * Pays out gold in two claims, 300 and then 1000, the second on a later day. The record holds a
 * flag for each claim and the date of the first; canGet tells whether a press pays now. OnEnter
 * derives canGet from those, ShowOffer displays the next amount and runs the countdown while there
 * is a wait, and Get pays and updates the record.
 */
#include "menus/gifts/UI_NewPlayerGiftPanel.h"

#include "core/manager/Manager_Medium.h"
#include "core/manager/Rewards.h"
#include "engine/scene/Fields.h"
#include "menus/Countdown.h"
#include "services/LogServerManager.h"

namespace game {
namespace {

enum TextPosition { kTitle, kContent, kGet, kToGo };

constexpr int kFirstGold = 300;
constexpr int kSecondGold = 1000;

int NextReward() { return Record().hasGetNewPlayerGiftFirst ? kSecondGold : kFirstGold; }

}  // namespace

REGISTER_COMPONENT(UI_NewPlayerGiftPanel);

void UI_NewPlayerGiftPanel::Describe(Fields& fields) {
  PopUp::Describe(fields);
  BIND(fields, btn_get, btn_back, go_timedown, sp_redbtn, sp_graybtn);
  BIND(fields, text_title, text_content, text_get, text_goldnum, text_timedown);
}

void UI_NewPlayerGiftPanel::Start() {
  OnPress(btn_get, &UI_NewPlayerGiftPanel::Get);
  OnClick(btn_back, &Panel::Close);
}

void UI_NewPlayerGiftPanel::OnEnter() {
  PopUp::OnEnter();
  const LastDate today = LastDate::Today();
  const LastDate first = Record().getfirstNewplayergiftDate;
  // A clock that was set back to before the first part changes nothing.
  if (!Record().hasGetNewPlayerGiftFirst || today > first) {
    canGet = true;
  } else if (today == first) {
    canGet = false;
  }
  ShowOffer();
}

void UI_NewPlayerGiftPanel::SetContent() {
  text_title->SetText(Line(kTitle));
  text_content->SetText(Line(kContent));
  text_get->SetText(Line(kGet));
}

void UI_NewPlayerGiftPanel::ShowOffer() {
  text_goldnum->SetText("x" + std::to_string(NextReward()));
  SetCanGet(canGet);
  go_timedown->SetActive(!canGet);
  if (canGet) return;
  const auto show = [this](const std::string& left) { text_timedown->SetText(left + " " + Line(kToGo)); };
  // Restarted under one name, so that reopening the panel does not leave two countdowns writing
  // the same text.
  RestartRoutine("WaitTimeDown", CountMinutesToMidnight(show, [this] { SetCanGet(true); }));
}

void UI_NewPlayerGiftPanel::SetCanGet(bool can) {
  canGet = can;
  btn_get->sprite = can ? sp_redbtn : sp_graybtn;
}

void UI_NewPlayerGiftPanel::Get() {
  PlayerInformation& record = Record();
  if (!IsOpen() || record.hasGetNewPlayerGiftSecond) return;
  if (!canGet) return ShowNotice(Medium().GetPublicContent(public_text::kNothingToTake));

  // Paid before the flags change, because NextReward reads the first one: set earlier, it would
  // turn the opening 300 into 1000.
  GrantReward(RewardEnum::Gold, NextReward(), btn_get->node->Position());
  if (record.hasGetNewPlayerGiftFirst) {
    record.hasGetNewPlayerGiftSecond = true;
    LogServerManager::Instance->LogStringEvent("新手礼包第二天");
  } else {
    record.hasGetNewPlayerGiftFirst = true;
    record.getfirstNewplayergiftDate = LastDate::Today();
    canGet = false;
    // Needs the new flag and canGet, so that it shows 1000 and starts the wait.
    ShowOffer();
    LogServerManager::Instance->LogStringEvent("新手礼包第一天");
  }
  Close();
}

}  // namespace game
