#pragma once

#include "core/framework/Panel.h"
#include "engine/ui/Text.h"

namespace game {

/// The gift that is taken once: gold, a super box, and no interstitial advertisements ever again.
class UI_SuperGiftPanel final : public PopUp {
 public:
  UI_SuperGiftPanel() : PopUp("SuperGiftPanel") {}

  void Describe(Fields& fields) override;
  void Start() override;

 private:
  void SetContent() override;
  void Buy();
  void BuyCallBack();

  Ref<Node> btn_Close, btn_Buy;
  Ref<Text> text_Title, text_Name, text_Item, text_Buy;
};

}  // namespace game
