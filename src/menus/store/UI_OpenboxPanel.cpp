/*
 * Runs the opening of one or more boxes. OnEnter takes the price from the Manager_Medium and calls
 * OpenBox, which charges it, puts the item into the bag and then starts the animation. The item is
 * thus the player's before it is seen, and the buttons merely clear the effects, open another box
 * or close the panel. While isOpen is set, both buttons do nothing.
 */
#include "menus/store/UI_OpenboxPanel.h"

#include "core/framework/Manager_UI.h"
#include "core/manager/Manager_Medium.h"
#include "core/save/Manager_Save.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Tweens.h"
#include "menus/equip/ItemStats.h"

namespace game {
namespace {

// Longer than kBeat, so the box is still shaking for 0.2 seconds after its picture has changed to
// the open one.
constexpr float kShakeSeconds = 0.5f;
constexpr tween::Shake kShake{.strength = {0, 0, 30}, .vibrato = 60, .randomness = 30};
/// The pause after each of the opening's four steps.
constexpr float kBeat = 0.3f;
constexpr float kRevealSeconds = 0.1f;

void ShowAndPlay(ParticleSystem& effect) {
  effect.node->SetActive(true);
  effect.Play();
}

}  // namespace

REGISTER_COMPONENT(UI_OpenboxPanel);

void UI_OpenboxPanel::Describe(Fields& fields) {
  BIND(fields, btn_get, btn_buyagain, img_boxicon, img_equipmentIcon, img_quality, go_boxOtherinfo);
  BIND(fields, text_title, text_order, text_orderDes, text_damage, text_damageDes, text_aginprice, text_onemore);
  BIND(fields, text_get, ps_openboxEffect, ps_boxopenEffect, sp_nbox, sp_sbox, sp_nboxOpen, sp_sboxOpen);
}

void UI_OpenboxPanel::Start() {
  OnPress(btn_buyagain, &UI_OpenboxPanel::BuyAgain);
  OnPress(btn_get, &UI_OpenboxPanel::OnGetButton);
}

void UI_OpenboxPanel::OnEnter() {
  Panel::OnEnter();
  node->SetLocalScale(1);
  const bool isStoreBox = Medium().isStoreBox;
  // Must be settled before OpenBox, which charges it at once. A box that does not come from the
  // store costs 0, both now and for any that follow.
  againPrice = isStoreBox ? Medium().boxAgainPrice : 0;
  btn_buyagain->SetActive(isStoreBox);
  text_aginprice->SetText(std::to_string(againPrice));
  OpenBox();
}

void UI_OpenboxPanel::OnExit() {
  Panel::OnExit();
  node->SetLocalScale(0);
}

void UI_OpenboxPanel::SettleUp() {
  // boxnum still counts the box already shown, so the loop stops at 1: with 3, two more are
  // unpacked. The reference writes the count back, so a second call would unpack nothing.
  for (int& boxes = Medium().boxnum; boxes > 1; --boxes) Unpack();
}

void UI_OpenboxPanel::SetContent() {
  text_orderDes->SetText(Line(store_text::kLevel));
  text_onemore->SetText(Line(store_text::kOneMore));
  text_get->SetText(Line(store_text::kClaim));
}

void UI_OpenboxPanel::OpenBox() {
  isOpen = true;
  Medium().AddGold(-againPrice);
  // Hides the details and the buttons of the previous item until the animation fades them in
  // again.
  go_boxOtherinfo->alpha = 0;
  go_boxOtherinfo->takesInput = false;

  ShowItem(*Unpack());
  img_boxicon->sprite = Medium().isADNBox ? sp_nbox : sp_sbox;
  RestartRoutine("WaitOpenBoxAnimation", WaitOpenBoxAnimation());
}

// A normal box settles the item's level before the item, a super box after it.
BagItemPtr UI_OpenboxPanel::Unpack() {
  Manager_Save& save = *Medium().save;
  const bool superBox = !Medium().isADNBox;
  if (superBox) return save.AddEquipToBag(Tables().GetRandomWeapon(superBox), 0, /*isRandomLevel=*/true);
  // Kept out of the call below because C++ leaves the order of evaluating arguments open, and the
  // level must be settled before the weapon.
  const int level = Manager_Save::RandomBoxLevel();
  return save.AddEquipToBag(Tables().GetRandomWeapon(superBox), level, /*isRandomLevel=*/false);
}

void UI_OpenboxPanel::ShowItem(const BagItem& item) {
  const WeaponData& row = Tables().TryGetWeaponData(item.Id);
  // Id 1 reads position 7. The names have room up to id 16, since position 23 is already kFree.
  text_title->SetText(Line(store_text::kBeforeItemNames + row.ID));
  text_order->SetText(std::to_string(item.Level));
  text_damage->SetText(std::to_string(item_stats::BaseStat(row, row.ItemType)));
  text_damageDes->SetText(Tables().GetString(row.PropName));
  img_equipmentIcon->sprite = Manager_UI::GetEquipIcon(row.IconName);
  Manager_UI::Instance()->SetQualitySptite(*img_quality, row.Quality);
}

// Four beats of 0.3 seconds make 1.2 in all. The item's frame starts at scale 0 and grows as the
// box shrinks, so one takes the place of the other.
Routine UI_OpenboxPanel::WaitOpenBoxAnimation() {
  Sound().PlayOneShot("Shake");
  img_quality->node->SetLocalScale(0);
  img_boxicon->node->SetLocalScale(1);
  tween::ShakeRotation(img_boxicon, kShakeSeconds, kShake);
  co_await Seconds(kBeat);

  img_boxicon->sprite = Medium().isADNBox ? sp_nboxOpen : sp_sboxOpen;
  ShowAndPlay(*ps_openboxEffect);
  Sound().PlayOneShot("宝箱炸裂");
  co_await Seconds(kBeat);

  tween::Scale(img_boxicon, 0.0f, kRevealSeconds).Linear();
  tween::Scale(img_quality, 1.0f, kRevealSeconds).Linear();
  // The group takes input again after about 0.7 seconds, but isOpen holds until the end, so a tap
  // in between has no effect.
  tween::Fade(go_boxOtherinfo, 1, kRevealSeconds).Linear().OnComplete(this, [this] {
    go_boxOtherinfo->takesInput = true;
  });
  co_await Seconds(kBeat);

  ShowAndPlay(*ps_boxopenEffect);
  co_await Seconds(kBeat);
  isOpen = false;
}

void UI_OpenboxPanel::BuyAgain() {
  if (isOpen) return;
  GetReward();
  // Normal boxes skip the test, and a super box from elsewhere passes it with a price of 0. When
  // the gold falls short, the panel stays open on the last item.
  if (!Medium().isADNBox && Record().gold < againPrice) {
    return ShowNotice(Medium().GetPublicContent(public_text::kNotEnoughGold));
  }
  OpenBox();
}

void UI_OpenboxPanel::OnGetButton() {
  if (isOpen) return;
  // With boxnum at 3, the first two taps each open another box and the third closes the panel.
  if (Medium().boxnum > 1) {
    --Medium().boxnum;
    return BuyAgain();
  }
  GetReward();
  // Keeps further taps off the buttons while the panel closes.
  go_boxOtherinfo->takesInput = false;
  Close();
}

void UI_OpenboxPanel::GetReward() {
  ps_openboxEffect->node->SetActive(false);
  ps_boxopenEffect->node->SetActive(false);
}

}  // namespace game
