/*
 * Shows one item and turns pointer events into changes of the player's record. A drag is
 * classified once, in OnBeginDrag; OnDrop then runs on the view under the pointer and decides
 * between a merge, a move and a swap. Every such change goes through Store, which writes the
 * record's list and redraws the view together, so the two agree. A merge is spread over time:
 * BeginMerge ties both views together and FinishMerge, called by the timer or from outside, writes
 * the result.
 */
#include "menus/equip/EquipItem.h"

#include "core/framework/Manager_UI.h"
#include "core/manager/Formulas.h"
#include "core/manager/Manager_Medium.h"
#include "engine/base/Format.h"
#include "engine/scene/Fields.h"
#include "menus/HintBlink.h"
#include "menus/equip/EquipTexts.h"
#include "menus/equip/ItemStats.h"
#include "menus/equip/UI_EquipPanel.h"

namespace game {
namespace {

constexpr float kMergeSeconds = 0.5f;
const Color kClear{0, 0, 0, 0};
const Color kCapacityRed{1, 0.42f, 0.36f, 1};

// Sent when a trade or merge involves a slot; changes within the bag leave the worn set as it was.
void AnnounceWornSet() { EventCenter::Broadcast(eEventTypeEnum::UpdateEquipedProp, false); }

}  // namespace

REGISTER_COMPONENT(EquipItem);

void EquipItem::Describe(Fields& fields) {
  BIND(fields, SpecificTp, Index);
  fields.Add("Quality", image_Quality);
  fields.Add("Icon", image_Icon);
  fields.Add("Lv", text_Level);
  fields.Add("Name", text_Name);
  fields.Add("Star", _star);
  fields.Add("Strip", strip_);
  fields.Add("Ground", ground_);
  fields.Add("PropName", text_PropName);
  fields.Add("PropValue", text_PropValue);
  fields.Add("Combine", CombineImage);
}

void EquipItem::Created() {
  Panel = node->GetInParents<UI_EquipPanel>();
  ScrollView = node->GetInParents<engine::ScrollView>();
}

void EquipItem::InitItem(bool isEquiped, BagItemPtr info) {
  ItemInfo = std::move(info);
  IsEquiped = isEquiped;
  IsEmpty = game::IsEmpty(ItemInfo);

  // An empty view keeps these parts active but fully transparent. Each filling must therefore set
  // their colours again, and text_PropName is apart because it returns to red instead of white.
  for (Graphic* part : std::initializer_list<Graphic*>{&*image_Quality, &*image_Icon, &*strip_, &*text_Level,
                                                       &*text_Name, &*text_PropValue}) {
    part->color = IsEmpty ? kClear : kWhite;
  }
  text_PropName->color = IsEmpty ? kClear : kCapacityRed;
  _star->SetActive(!IsEmpty);
  ground_->SetActive(IsEmpty);

  if (!IsEmpty) {
    const WeaponData& row = Tables().TryGetWeaponData(ItemInfo->Id);
    Manager_UI::Instance()->SetQualitySptite(*image_Quality, row.Quality);
    image_Icon->sprite = Manager_UI::GetEquipIcon(row.IconName);
    text_Name->SetText(equip_text::ItemName(row));
    text_Level->SetText(Format("Lv.{0}", ItemInfo->Level));
    text_PropName->SetText(TextOf(equip_text::kGroup, equip_text::kFightingCapacity));
    text_PropValue->SetText(std::to_string(item_stats::FightingCapacity(row, *ItemInfo, Config().FightCapacityAdd)));
  }
  // Runs for an emptied weapon slot too, since taking a gun off also changes what is worn.
  if (IsEquiped && SpecificTp == eItemType::Weapon) Panel->ChangeAnim();
}

void EquipItem::ShineCombine() { BlinkHint(CombineImage); }

void EquipItem::OnPointerDown(const PointerEvent& event) {
  _pressPoint = event.position;
  if (Panel) Panel->StopScroll();
}

void EquipItem::OnPointerUp(const PointerEvent& event) {
  EventCenter::Broadcast(eEventTypeEnum::ShowCanCombine, false, ItemInfo, node);
  // A tap is a release at exactly the point of the press, so a drag that ends elsewhere opens no
  // detail.
  if (!IsEmpty && !IsMerging() && event.position == _pressPoint) {
    Sound().PlayClick();
    EventCenter::Broadcast(eEventTypeEnum::ShowEquipDetail, true, ItemInfo, Ref<EquipItem>(this));
  }
  if (Panel) Panel->PutDown();
}

void EquipItem::OnBeginDrag(const PointerEvent& event) {
  // An empty cell, or a view outside the equipment panel, has nothing to carry, so its drag goes
  // to DragDropBase. A merging item ignores the drag altogether.
  dragging_ = IsMerging() ? Dragging::Nothing : IsEmpty || !Panel ? Dragging::List : Dragging::Item;
  if (dragging_ == Dragging::List) DragDropBase::OnBeginDrag(event);
  if (dragging_ == Dragging::Item && !IsEquiped) {
    EventCenter::Broadcast(eEventTypeEnum::ShowCanCombine, true, ItemInfo, node);
    Panel->Select(*this);
  }
}

void EquipItem::OnDrag(const PointerEvent& event) {
  if (dragging_ == Dragging::List) DragDropBase::OnDrag(event);
  if (dragging_ == Dragging::Item) Panel->Carry(image_Icon->sprite, event.position);
}

void EquipItem::OnEndDrag(const PointerEvent& event) {
  // OnDrop reads the source's dragging_, so the drop has to be delivered before this resets it.
  if (std::exchange(dragging_, Dragging::Nothing) == Dragging::List) DragDropBase::OnEndDrag(event);
}

void EquipItem::OnDrop(const PointerEvent& event) {
  const Ref<EquipItem> source = event.dragged ? event.dragged->Get<EquipItem>() : nullptr;
  if (!source || source->dragging_ != Dragging::Item || source->IsEmpty) return;
  if (source.Get() == this || !Panel || IsMerging()) return;
  // Asked both ways because a swap fills both places: a worn helmet dropped on armour in the bag
  // is refused, as the helmet slot would have to take the armour.
  if (!Accepts(source->ItemInfo) || !source->Accepts(ItemInfo)) return;

  if (!IsEmpty && ItemInfo->Id == source->ItemInfo->Id) return BeginMerge(*source);
  // Inside the bag an item may move to an empty cell, but two different items do not change
  // places. Past this block, at least one of the two views is a slot.
  if (!IsEquiped && !source->IsEquiped) {
    if (!IsEmpty) return;
    Sound().PlayOneShot("reload");
    return TradeWith(*source);
  }
  if (IsEmpty && !source->IsEquiped) EndGuideStep();
  if (IsEmpty || IsEquiped) Sound().PlayOneShot("equip");
  TradeWith(*source);
  AnnounceWornSet();
}

bool EquipItem::Accepts(const BagItemPtr& item) const {
  return SpecificTp == eItemType::Null || game::IsEmpty(item) || item->Tp == SpecificTp;
}

void EquipItem::Store(BagItemPtr item) {
  std::vector<BagItemPtr>& list = IsEquiped ? Record().EquipItems : Record().BagItems;
  // A cell behind the end claims a new entry: in a bag of 12 it gets Index 12 and the list grows
  // to 13. Emptied entries stay in the list as null, so the other cells' indices remain valid.
  if (Index == kPastTheEnd) {
    Index = static_cast<int>(list.size());
    list.emplace_back();
  }
  list.at(Index) = item;
  InitItem(IsEquiped, std::move(item));
}

void EquipItem::TradeWith(EquipItem& source) {
  // Kept aside first, because the Store below overwrites ItemInfo.
  BagItemPtr mine = IsEmpty ? nullptr : ItemInfo;
  Store(source.ItemInfo);
  source.Store(std::move(mine));
}

// The record changes only at the end, and all at once, so that a save made meanwhile holds both items as they were.
void EquipItem::BeginMerge(EquipItem& source) {
  Panel->ShowCombineEff(true, node->Position());
  Sound().PlayOneShot("合成装备");
  // The tie is set on both sides, so IsMerging blocks both views until FinishMerge unties them.
  mergePartner_ = source;
  source.mergePartner_ = this;
  merge_ = After(Seconds(kMergeSeconds), [this] { FinishMerge(); });
}

void EquipItem::FinishMerge() {
  // Both views count as merging, but only the target holds the timer, so a call on the source does
  // nothing.
  if (!IsMerging() || !merge_.IsRunning()) return;
  std::exchange(merge_, {}).Stop();
  const Ref<EquipItem> source = std::exchange(mergePartner_, nullptr);
  source->mergePartner_ = nullptr;
  Panel->ShowCombineEff(false, kZero);

  // Levels are added, not raised by one: 3 and 2 make 5. The gold spent on both is added too, so
  // upgrades bought for the source still count.
  ItemInfo->Level = formulas::SaturatingAdd(ItemInfo->Level, source->ItemInfo->Level);
  ItemInfo->CostGold = formulas::SaturatingAdd(ItemInfo->CostGold, source->ItemInfo->CostGold);
  Store(ItemInfo);
  source->Store(nullptr);
  if (IsEquiped || source->IsEquiped) AnnounceWornSet();
  EndGuideStep();
}

void EquipItem::EndGuideStep() {
  if (Record().isGuideOver) return;
  Panel->StopFinger();
  EventCenter::Broadcast(eEventTypeEnum::CloseGuide);
}

}  // namespace game
