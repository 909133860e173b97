#pragma once

#include "core/framework/Panel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// The welcome gift, in two parts: a little gold at once, and more on any later day. In between it counts down to
/// midnight.
class UI_NewPlayerGiftPanel final : public PopUp {
 public:
  UI_NewPlayerGiftPanel() : PopUp("NewPlayerGiftPanel") {}

  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnter() override;
  /// Goes on taking the pointer while another panel covers it.
  void OnPause() override {}
  void OnResume() override {}

 private:
  void SetContent() override;
  /// Shows the part that is next, and how long it is still to wait for.
  void ShowOffer();
  void SetCanGet(bool can);
  void Get();

  Ref<Image> btn_get;
  Ref<Node> btn_back;
  Ref<Text> text_title, text_content, text_get, text_goldnum, text_timedown;
  /// The countdown's text with its clock.
  Ref<Node> go_timedown;
  Asset<Sprite> sp_redbtn, sp_graybtn;

  bool canGet = false;
};

}  // namespace game
