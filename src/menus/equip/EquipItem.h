#pragma once

#include "core/framework/DragDropBase.h"
#include "core/save/PlayerInformation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class UI_EquipPanel;

/// The one view of an item, made from Templates/parts/ItemCell. On the equipment panel it is each slot and each cell of
/// the bag: a tap opens the item's detail, a drag moves it, and a drop on its twin merges the two. Anywhere else it
/// only shows a reward.
class EquipItem final : public DragDropBase {
 public:
  /// The kind that a slot takes; Null for any other view.
  eItemType SpecificTp = eItemType::Null;
  /// The place in the slots or in the bag; kPastTheEnd for a cell behind the bag's last entry.
  int Index = kPastTheEnd;
  static constexpr int kPastTheEnd = -1;
  /// Absent on a reward.
  Ref<UI_EquipPanel> Panel;
  /// Lit on a slot that fits the dragged item, and on the dragged item's twins.
  Ref<Node> CombineImage;

  // What InitItem was last given.
  bool IsEmpty = true;
  bool IsEquiped = false;
  BagItemPtr ItemInfo;

  /// Shows that item, or nothing. `isEquiped` says that this is a slot.
  void InitItem(bool isEquiped, BagItemPtr info);
  void ShineCombine();

  /// For the half second of a merge, neither item can be opened, dragged or dropped on.
  bool IsMerging() const { return static_cast<bool>(mergePartner_); }
  /// Completes at once a merge into this view, if there is one.
  void FinishMerge();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnDrop(const PointerEvent& event) override;

  void Describe(Fields& fields) override;
  void Created() override;

 private:
  bool Accepts(const BagItemPtr& item) const;
  /// Puts the item, or nothing, into this view's place in the player's record, and shows it.
  void Store(BagItemPtr item);
  void TradeWith(EquipItem& source);
  void BeginMerge(EquipItem& source);
  void EndGuideStep();

  Ref<Image> image_Quality, image_Icon;
  Ref<Text> text_Level, text_Name, text_PropName, text_PropValue;
  Ref<Node> _star;
  /// The dark ground under the fighting capacity.
  Ref<Image> strip_;
  /// The hollow that shows while there is no item.
  Ref<Node> ground_;

  Vec2 _pressPoint{0};
  /// What the present drag moves, which is settled when it begins.
  enum class Dragging { Nothing, List, Item };
  Dragging dragging_ = Dragging::Nothing;
  Ref<EquipItem> mergePartner_;
  /// Runs on the view that is merged into.
  RoutineHandle merge_;
};

}  // namespace game
