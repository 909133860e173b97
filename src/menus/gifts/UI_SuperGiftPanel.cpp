/*
 * Grants gold and one SBox a single time, with RemoveAds doubling as the mark that the gift is
 * taken. Buy does not close the panel itself: it broadcasts SuperGiftCallBack, which Start has
 * tied to BuyCallBack, and that closes the panel and switches the offer off by a further event.
 */
#include "menus/gifts/UI_SuperGiftPanel.h"

#include "core/manager/Manager_Medium.h"
#include "core/manager/Rewards.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

enum TextPosition { kTitle, kName, kItem, kBuy };

constexpr int kGold = 1000;

}  // namespace

REGISTER_COMPONENT(UI_SuperGiftPanel);

void UI_SuperGiftPanel::Describe(Fields& fields) {
  PopUp::Describe(fields);
  BIND(fields, btn_Close, btn_Buy, text_Title, text_Name, text_Item, text_Buy);
}

void UI_SuperGiftPanel::Start() {
  OnClick(btn_Close, &Panel::Close);
  OnClick(btn_Buy, &UI_SuperGiftPanel::Buy);
  Listen(eEventTypeEnum::SuperGiftCallBack, &UI_SuperGiftPanel::BuyCallBack);
}

void UI_SuperGiftPanel::SetContent() {
  text_Title->SetText(Line(kTitle));
  text_Name->SetText(Line(kName));
  text_Item->SetText(Line(kItem));
  text_Buy->SetText(Line(kBuy));
}

void UI_SuperGiftPanel::Buy() {
  if (!IsOpen() || Record().RemoveAds) return;
  // Set before anything is granted, so that a repeated press stops at the test above.
  Record().RemoveAds = true;
  GrantReward(RewardEnum::Gold, kGold, btn_Buy->Position());
  EventCenter::Broadcast(eEventTypeEnum::SuperGiftCallBack);
  GrantReward(RewardEnum::SBox, 1);
}

void UI_SuperGiftPanel::BuyCallBack() {
  Close();
  Sound().PlayOneShot("购买按钮");
  EventCenter::Broadcast(eEventTypeEnum::SetSuperGiftEnable, false);
}

}  // namespace game
