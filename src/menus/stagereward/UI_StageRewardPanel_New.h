#pragma once

#include "core/framework/Panel.h"
#include "core/save/PlayerInformation.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// The prize for clearing a section for the first time: a new gun, which takes the place of the one the soldier fights
/// with.
class UI_StageRewardPanel_New final : public PopUp {
 public:
  UI_StageRewardPanel_New() : PopUp("StageRewardPanel", Clock::Real, Ease::Linear) {}

  void Describe(Fields& fields) override;
  void Created() override;
  void OnEnter() override;
  /// Goes on taking the pointer while another panel covers it.
  void OnPause() override {}
  void OnResume() override {}
  void SettleUp() override;

 private:
  void SetContent() override;
  void Opened() override;
  /// Picks the section's gun and shows it.
  void Init();
  void EquipNewEquipment();

  Ref<Node> btn_equip;
  /// The gun with its name and figures.
  Ref<Node> go_weapon;
  Ref<Image> img_icon, img_quality;
  Ref<Text> text_name, text_lv, text_lvDes, text_effect, text_effectDes, text_title, text_btn_equip;
  Ref<ParticleSystem> ps_bg, ps_confetti;

  /// The gun on offer, until it is taken.
  BagItemPtr newbagItem;
};

}  // namespace game
