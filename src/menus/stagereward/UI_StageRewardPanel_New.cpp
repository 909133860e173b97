#include "menus/stagereward/UI_StageRewardPanel_New.h"

#include <utility>

#include "core/framework/Manager_UI.h"
#include "core/manager/Manager_Medium.h"
#include "core/manager/SectionPrize.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

/// A gun's name stands its id after kEffect.
enum TextPosition { kTitle = 5, kEquip, kLevel, kEffect };

}  // namespace

REGISTER_COMPONENT(UI_StageRewardPanel_New);

void UI_StageRewardPanel_New::Describe(Fields& fields) {
  PopUp::Describe(fields);
  BIND(fields, btn_equip, go_weapon, img_icon, img_quality, ps_bg, ps_confetti);
  BIND(fields, text_name, text_lv, text_lvDes, text_effect, text_effectDes, text_title, text_btn_equip);
}

void UI_StageRewardPanel_New::Created() {
  OnPress(btn_equip, &UI_StageRewardPanel_New::EquipNewEquipment);
  // The confetti falls behind the window's ribbon and every word on it.
  ps_confetti->node->SetSiblingIndex(0);
}

void UI_StageRewardPanel_New::OnEnter() {
  PopUp::OnEnter();
  // Before the window has grown, or a quick tap would close it and leave the gun behind.
  Init();
}

// Into the bag: the player has not said that it may take the place of the gun in use.
void UI_StageRewardPanel_New::SettleUp() {
  if (newbagItem) Medium().save->AddEquipToBag(std::exchange(newbagItem, nullptr));
}

void UI_StageRewardPanel_New::SetContent() {
  text_title->SetText(Line(kTitle));
  text_btn_equip->SetText(Line(kEquip));
  text_lvDes->SetText(Line(kLevel));
  text_effectDes->SetText(Line(kEffect));
}

void UI_StageRewardPanel_New::Opened() {
  ps_bg->node->SetActive(true);
  ps_bg->Play();
  ps_confetti->Play();
  Sound().PlayOneShot("获得关卡装备");
}

void UI_StageRewardPanel_New::Init() {
  newbagItem = MakeSectionGun();
  go_weapon->SetActive(newbagItem != nullptr);
  if (!newbagItem) return;

  const WeaponData& row = Tables().TryGetWeaponData(newbagItem->Id);
  text_name->SetText(Line(kEffect + row.ID));
  text_lv->SetText(std::to_string(newbagItem->Level));
  text_effect->SetText(std::to_string(row.Damage));
  img_icon->sprite = Manager_UI::GetEquipIcon(row.IconName);
  Manager_UI::Instance()->SetQualitySptite(*img_quality, row.Quality);
}

void UI_StageRewardPanel_New::EquipNewEquipment() {
  if (newbagItem) {
    BagItemPtr& gun = Record().EquipItems.at(Record().GunInBattle != 0 ? slot::kSecondWeapon : slot::kFirstWeapon);
    if (!IsEmpty(gun)) Medium().save->AddEquipToBag(gun);
    gun = std::exchange(newbagItem, nullptr);
    Sound().PlayOneShot("equip");
  }
  ps_bg->node->SetActive(false);
  Close();
}

}  // namespace game
