/*
 * Draws the worn slots and the bag from the player's record, and keeps the highlights, merge
 * arrow, carried icon and tutorial finger that lie over them. Each opening refills slots, cells
 * and totals through InitPanel; later changes arrive as events or as calls from the item views.
 * Bag views refer to the record by index, so sorting waits until OnExit has settled them. The
 * arrow and the finger exist once, so each is stopped before it starts again.
 */
#include "menus/equip/UI_EquipPanel.h"

#include <algorithm>

#include "core/framework/Utils.h"
#include "core/manager/Manager_Medium.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Format.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Ribbons.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Fields.h"
#include "menus/equip/EquipItem.h"
#include "menus/equip/EquipTexts.h"
#include "menus/equip/ItemStats.h"
#include "menus/tutorial/TutorialSteps.h"

namespace game {
namespace {

constexpr int kBagColumns = 4;
constexpr int kFewestCells = 24;
constexpr int kSpareRows = 2;
/// So many cells at the front keep the tag that marks them as the tutorial's.
constexpr int kGuidedCells = 2;

constexpr float kCountSeconds = 0.5f;
constexpr float kHintSeconds = 3;
constexpr float kMergeFingerSeconds = 1.5f;
constexpr float kEquipFingerSeconds = 1.3f;
/// Of the arrow's picture, each frame.
const Vec2 kOffsetSpeed{-0.1f, 0};
constexpr const char* kUnarmedPose = "USP_JM";

// Fills one cell from the bag entry of the same index. With 3 entries, cells 0 to 2 hold items,
// and cell 3 gets kPastTheEnd and no item.
void OnCreateItem(const Ref<Node>& cell, int /*total*/, int index, bool /*isNew*/) {
  // The later cells are cloned from the first and would bring its tag along.
  if (index >= kGuidedCells) cell->tag = "Untagged";
  const std::vector<BagItemPtr>& bag = Record().BagItems;
  const bool inBag = index < std::ssize(bag);
  EquipItem& view = *cell->Get<EquipItem>();
  view.Index = inBag ? index : EquipItem::kPastTheEnd;
  view.InitItem(false, inBag ? bag[index] : nullptr);
}

}  // namespace

REGISTER_COMPONENT(UI_EquipPanel);

UI_EquipPanel::UI_EquipPanel() : Panel(equip_text::kGroup) {}

void UI_EquipPanel::Describe(Fields& fields) {
  BIND(fields, EquipItems, BagRoot, BagScroll, SeletcImage, DragImage, CombineArrow, CombineEff, Finger);
  BIND(fields, CharacterAnim, Gun, GunModels);
  BIND(fields, text_title, text_atk, text_hp, text_uavAtk, text_defence, text_colldown, text_quickCoolDown, text_lvup,
       text_mergeTip);
  // These four texts sit inside Total structs, so their names are given by hand instead of through
  // BIND.
  fields.Add("text_equipedAtk", attack_.text);
  fields.Add("text_equipedDefence", defence_.text);
  fields.Add("text_equipedUAV", droneAttack_.text);
  fields.Add("text_equipedHp", hitPoints_.text);
  DescribeDetail(fields);
}

void UI_EquipPanel::Created() {
  Listen(eEventTypeEnum::ShowEquipDetail, &UI_EquipPanel::ShowEquipDetail);
  Listen(eEventTypeEnum::ShowCanCombine, &UI_EquipPanel::ShowCanCombine);
  Listen(eEventTypeEnum::UpdateEquipedProp, &UI_EquipPanel::UpdateEquipedProp);
  Listen(eEventTypeEnum::GuideStart, &UI_EquipPanel::MoveFinger);
  // The closing branch reads neither the item nor the view, so both may be null.
  OnClick(btn_CloseDetail, [this] { ShowEquipDetail(false, nullptr, nullptr); });
  OnPress(btn_LevelUp, &UI_EquipPanel::LvUpClick);
}

void UI_EquipPanel::OnEnter() {
  Panel::OnEnter();
  InitPanel();
}

// Sorting moves the items away from under their views, so whatever still relies on a view is settled first.
void UI_EquipPanel::OnExit() {
  Panel::OnExit();
  for (const Ref<EquipItem>& view : node->GetAllInChildren<EquipItem>()) view->FinishMerge();
  HideDetail();
  StopFinger();
  Medium().save->SortBag();
}

void UI_EquipPanel::SetContent() {
  using namespace equip_text;
  text_atk->SetText(Line(kAttack));
  text_hp->SetText(Line(kHitPoints));
  text_uavAtk->SetText(Line(kDroneAttack));
  text_defence->SetText(Line(kDefence));
  text_title->SetText(Line(kTitle));
  text_colldown->SetText(Line(kCooldown));
  text_quickCoolDown->SetText(Line(kQuickCooldown));
  text_lvup->SetText(Line(kUpgrade));
  text_mergeTip->SetText(Line(kMergeTip));
}

void UI_EquipPanel::InitPanel() {
  // Slot and view pair up by position, and both lists need slot::kCount entries.
  for (int place = 0; place < slot::kCount; ++place) {
    EquipItems.at(place)->InitItem(true, Record().EquipItems.at(place));
  }
  // The flag is cleared as it is read, so the hint stays away until something sets it again.
  if (std::exchange(Medium().isFirst3Die, false)) {
    for (const Ref<EquipItem>& view : EquipItems) view->ShineCombine();
    ShowNotice(Medium().GetPublicContent(public_text::kEquipHint), kHintSeconds);
  }
  FillBag();
  HideDetail();
  UpdateEquipedProp(true);
}

void UI_EquipPanel::FillBag() {
  PutDown();  // Or the selection frame might be cloned along with the first cell.
  const int entries = static_cast<int>(Record().BagItems.size());
  // The division drops a part row and two rows are added, so at least five cells stay free: 20
  // entries give (5 + 2) * 4 = 28 cells, and so do 23. Up to 19 entries the minimum of 24 applies.
  const int cells = std::max(kFewestCells, (entries / kBagColumns + kSpareRows) * kBagColumns);
  Utils::FillGrid(BagRoot, cells, OnCreateItem);
}

Ref<EquipItem> UI_EquipPanel::Cell(int index) const { return BagRoot->Child(index)->Get<EquipItem>(); }

void UI_EquipPanel::Total::Write(double value) {
  shown = value;
  text->SetText(isPercentage ? FormatPercent(value) : FormatFixed(value, 0));
}

// The running count is killed first, or it would go on writing over the new figure. The next one
// starts from shown, which Write updates at each step: a count from 100 to 200 broken off at 150
// goes on from 150.
void UI_EquipPanel::Total::Show(double value, bool atOnce) {
  tween::Kill(text);
  if (atOnce || value == shown) return Write(value);
  tween::Value(
      text, [this] { return shown; }, [this](double step) { Write(step); }, value, kCountSeconds);
}

// Works the totals out afresh from the record instead of adjusting them, so no earlier change can
// be missed.
void UI_EquipPanel::UpdateEquipedProp(bool isInit) {
  const item_stats::WornTotals totals = item_stats::TotalsOf(Record().EquipItems, Tables());
  attack_.Show(totals.attack, isInit);
  defence_.Show(totals.defence, isInit);
  droneAttack_.Show(totals.droneAttack, isInit);
  hitPoints_.Show(totals.hitPoints, isInit);
}

void UI_EquipPanel::ChangeAnim() {
  const BagItemPtr& weapon = Record().EquipItems.at(slot::kFirstWeapon);
  // An empty slot still needs a row for the gun's model; only its pose comes from kUnarmedPose.
  const WeaponData& row = Tables().TryGetWeaponData(IsEmpty(weapon) ? Manager_Data::kFallbackWeaponId : weapon->Id);
  const auto model = GunModels.find(row.IconName);
  Gun->model = model == GunModels.end() ? nullptr : model->second;
  const std::string pose = IsEmpty(weapon) ? kUnarmedPose : row.AniName;
  // A pose that is already playing runs on undisturbed when two guns share it.
  if (!CharacterAnim->IsPlaying(pose)) CharacterAnim->Play(pose);
}

void UI_EquipPanel::StopScroll() { BagScroll->StopMovement(); }

void UI_EquipPanel::Select(EquipItem& view) {
  SeletcImage->SetParent(view.node);
  SeletcImage->SetLocalPosition(kZero);
  SeletcImage->SetActive(true);
}

void UI_EquipPanel::Carry(const Asset<Sprite>& icon, Vec2 screenPoint) {
  DragImage->sprite = icon;
  DragImage->node->SetActive(true);
  DragImage->node->SetLocalPosition({RectOf(this).ScreenToLocal(screenPoint), 0});
}

// Returns the frame to the panel, so that no cell owns it. FillBag calls this with nothing picked
// up, too.
void UI_EquipPanel::PutDown() {
  DragImage->node->SetActive(false);
  SeletcImage->SetActive(false);
  SeletcImage->SetParent(node);
}

// Clears the previous marks and arrow, then looks in the bag for items with an equal Id. With
// copies in cells 0, 3 and 5 and a drag from 3, all three light up and the arrow runs from 3 to 0,
// the first match other than the start. A lone copy gets neither.
void UI_EquipPanel::ShowCanCombine(bool isShow, BagItemPtr item, Ref<Node> startTr) {
  // Hiding needs the item as well, since its Tp picks the slots whose marks go out.
  if (!IsEmpty(item)) ShowEquipCave(isShow, item->Tp);
  for (const Ref<EquipItem>& view : std::exchange(_highLightItems, {})) view->CombineImage->SetActive(false);
  _arrowOffset.Stop();
  CombineArrow->node->SetActive(false);
  if (!isShow || IsEmpty(item)) return;

  Ref<Node> target;
  for (const Ref<EquipItem>& view : BagRoot->GetAllInChildren<EquipItem>()) {
    if (view->IsEmpty || view->ItemInfo->Id != item->Id) continue;
    _highLightItems.push_back(view);
    if (!target && view->node != startTr) target = view->node;
  }
  if (!target) return;
  for (const Ref<EquipItem>& view : _highLightItems) view->CombineImage->SetActive(true);
  CombineArrow->points = {startTr->Position(), target->Position()};
  _arrowOffset = StartRoutine(ArrowFlow());
  CombineArrow->node->SetActive(true);
}

void UI_EquipPanel::ShowEquipCave(bool isShow, eItemType kind) {
  for (const Ref<EquipItem>& view : EquipItems) {
    if (view->SpecificTp == kind) view->CombineImage->SetActive(isShow);
  }
}

Routine UI_EquipPanel::ArrowFlow() {
  for (;;) {
    // The fraction keeps the offset from 0 up to 1: a step of -0.1 from 0 gives 0.9, then 0.8. The
    // loop runs until ShowCanCombine stops it.
    CombineArrow->textureOffset = glm::fract(CombineArrow->textureOffset + kOffsetSpeed);
    co_await NextFrame();
  }
}

void UI_EquipPanel::ShowCombineEff(bool isShow, Vec3 position) {
  if (!isShow) return CombineEff->Stop();
  CombineEff->node->SetPosition(position);
  CombineEff->Play();
}

void UI_EquipPanel::MoveFinger(int guideID) {
  if (guideID != tutorial::kMergeDrones && guideID != tutorial::kEquipDrone) return;
  // Has to come before scrolling is locked below, because StopFinger unlocks it.
  StopFinger();
  // The tutorial's mask leaves no way to close the detail, or to scroll back to the cells in its hole.
  HideDetail();
  // A fling still under way would carry the first row off again.
  BagScroll->StopMovement();
  RectOf(BagRoot).SetAnchoredY(0);
  BagScroll->vertical = false;

  const bool merging = guideID == tutorial::kMergeDrones;
  // The merged drone is in the second cell, unless the player has dragged the other way.
  const bool secondIsDrone = !Cell(1)->IsEmpty && Cell(1)->ItemInfo->Tp == eItemType::UAV;
  const Ref<EquipItem> from = Cell(!merging && secondIsDrone ? 1 : 0);
  const Ref<EquipItem> to = merging ? Cell(1) : EquipItems.at(slot::kFirstDrone);
  Finger->SetPosition(from->node->Position());
  Finger->SetActive(true);
  const float seconds = merging ? kMergeFingerSeconds : kEquipFingerSeconds;
  _fingerTween = tween::Move(Finger, to->node->Position(), seconds).Linear().Loops(kForever);
}

// Also runs on exit and before each new finger, so it may find no tween to kill.
void UI_EquipPanel::StopFinger() {
  std::exchange(_fingerTween, {}).Kill();
  Finger->SetActive(false);
  BagScroll->vertical = true;
}

}  // namespace game
