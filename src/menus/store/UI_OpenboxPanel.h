#pragma once

#include "core/framework/Panel.h"
#include "core/save/PlayerInformation.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/store/StoreTexts.h"

namespace game {

/// Opens boxes one at a time: the box shakes and bursts, and shows the item that has gone into the bag. Which boxes,
/// and at what price, is left on the Manager_Medium by whoever pushes the panel; see GrantReward.
class UI_OpenboxPanel final : public Panel {
 public:
  UI_OpenboxPanel() : Panel(store_text::kGroup) {}

  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnter() override;
  void OnExit() override;
  /// Empties the boxes that are still to come into the bag.
  void SettleUp() override;

 private:
  void SetContent() override;
  void OpenBox();
  /// Draws one box's item and puts it into the bag.
  static BagItemPtr Unpack();
  void ShowItem(const BagItem& item);
  Routine WaitOpenBoxAnimation();
  void BuyAgain();
  void OnGetButton();
  /// Puts the effects away.
  void GetReward();

  Ref<Node> btn_get, btn_buyagain;
  Ref<Image> img_boxicon, img_equipmentIcon;
  /// The frame that holds the item's icon.
  Ref<Image> img_quality;
  /// The item's details, and the buttons.
  Ref<CanvasGroup> go_boxOtherinfo;
  Ref<Text> text_title, text_order, text_orderDes, text_damage, text_damageDes;
  Ref<Text> text_aginprice, text_onemore, text_get;
  /// The burst in front of the box, and the light behind the item.
  Ref<ParticleSystem> ps_openboxEffect, ps_boxopenEffect;
  Asset<Sprite> sp_nbox, sp_sbox, sp_nboxOpen, sp_sboxOpen;

  /// What each box of this visit costs.
  int againPrice = 0;
  /// A box is opening, and the buttons wait for it.
  bool isOpen = false;
};

}  // namespace game
