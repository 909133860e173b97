// The pop-up that shows one item, and upgrades it for gold.
#include "core/framework/Manager_UI.h"
#include "core/manager/Formulas.h"
#include "core/manager/Manager_Medium.h"
#include "engine/base/Format.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "menus/equip/EquipItem.h"
#include "menus/equip/EquipTexts.h"
#include "menus/equip/ItemStats.h"
#include "menus/equip/UI_EquipPanel.h"

namespace game {
namespace {
constexpr float kOpenSeconds = 0.2f;
constexpr float kCloseSeconds = 0.1f;
}  // namespace

void UI_EquipPanel::DescribeDetail(Fields& fields) {
  BIND(fields, GunDetailGo, DetailDimmer, btn_LevelUp, btn_CloseDetail, igame_GunIcon, image_GunFrame, LevelUpEff);
  BIND(fields, text_GunLevel, text_GunName, text_GunQuality, text_Cost, text_propName, text_Prop_Star, text_Prop_Level);
}

// Opens the detail, swaps its item, or closes it. Closing clears detailInfo_ at once while the
// pop-up is still shrinking, so a press on the upgrade button in between finds nothing to upgrade.
void UI_EquipPanel::ShowEquipDetail(bool isShow, BagItemPtr item, Ref<EquipItem> equipItem) {
  if (!isShow) {
    // A second close during the shrinking ends here and does not restart it.
    if (!std::exchange(detailInfo_, nullptr)) return;
    tween::Kill(GunDetailGo);
    tween::Scale(GunDetailGo, 0.0f, kCloseSeconds).OnComplete(this, &UI_EquipPanel::HideDetail);
    return;
  }
  if (!equipItem->Panel || Finger->IsActive()) return;
  _detailItem = std::move(equipItem);
  FillDetail(*item);
  // If a detail was already open, only its content changes and the opening animation is skipped.
  if (std::exchange(detailInfo_, std::move(item))) return;

  // A closing tween left running would hide the detail that is now opening.
  tween::Kill(GunDetailGo);
  DetailDimmer->SetActive(true);
  GunDetailGo->SetActive(true);
  GunDetailGo->SetLocalScale(0);
  tween::Scale(GunDetailGo, 1.0f, kOpenSeconds);
}

void UI_EquipPanel::FillDetail(const BagItem& item) {
  const WeaponData& row = Tables().TryGetWeaponData(item.Id);
  text_GunLevel->SetText(Format("LV{0}", item.Level));
  igame_GunIcon->sprite = Manager_UI::GetEquipIcon(row.IconName);
  Manager_UI::Instance()->SetQualitySptite(*image_GunFrame, row.Quality);
  text_GunName->SetText(equip_text::ItemName(row));
  text_GunQuality->SetText(std::to_string(item.Level));
  // LvUpClick charges this stored price, so the detail has to be refilled whenever its item
  // changes.
  _cost = item_stats::UpgradeCost(row, item);
  text_Cost->SetText(std::to_string(_cost));

  const int base = item_stats::BaseStat(row, item.Tp);
  text_propName->SetText(Line(row.PropName));
  text_Prop_Star->SetText(FormatFloat(formulas::LevelPart(row, item, base)));
  text_Prop_Level->SetText(Format("+ {0}", FormatShort(formulas::UpgradePart(row, item, base))));
}

void UI_EquipPanel::HideDetail() {
  detailInfo_ = nullptr;
  tween::Kill(GunDetailGo);
  GunDetailGo->SetActive(false);
  DetailDimmer->SetActive(false);
}

void UI_EquipPanel::LvUpClick() {
  // The detail is closing, or its item has left the view.
  if (!detailInfo_ || _detailItem->ItemInfo != detailInfo_) return ShowEquipDetail(false, nullptr, nullptr);
  // Gold equal to the price is enough: at a cost of 300, 300 pays and 299 brings the notice.
  if (Record().gold < _cost) return ShowNotice(Medium().GetPublicContent(public_text::kNotEnoughGold));

  Sound().PlayOneShot("升级装备");
  Medium().AddGold(-_cost, kZero, true);
  LevelUpEff->Play();
  // The sum stops at its limit instead of overflowing, and is stored before FillDetail works out
  // the next price.
  detailInfo_->CostGold = formulas::SaturatingAdd(detailInfo_->CostGold, _cost);
  FillDetail(*detailInfo_);
  _detailItem->InitItem(_detailItem->IsEquiped, detailInfo_);
  // The totals cover worn items only, so an upgrade in the bag leaves them alone.
  if (_detailItem->IsEquiped) UpdateEquipedProp(false);
}

}  // namespace game
