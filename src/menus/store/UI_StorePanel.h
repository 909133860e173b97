#pragma once

#include <vector>

#include "core/framework/Panel.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "menus/store/BoxOdds.h"
#include "menus/store/StoreTexts.h"

namespace game {

/// The store tab: a normal box that is free once a day and then costs a video, a super box for gold, a pack of the day,
/// and packs of gold and money. A pack costs nothing: its button raises the pack's event, which grants it.
class UI_StorePanel final : public Panel {
 public:
  /// In gold.
  static constexpr int sboxprice = 300;

  UI_StorePanel() : Panel(store_text::kGroup) {}

  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnter() override;

 private:
  void SetContent() override;
  void SetUpBoxes();
  void SetUpPacks();
  void SetUpPack(const Ref<Node>& button, eEventTypeEnum event, void (UI_StorePanel::*grant)());

  void ShowNormalBoxButton();
  void BuyBox(bool isADNbox, int price);
  void BuyNBox();

  void Reward_Daily();
  template <int pack>
  void Reward_Gold();
  template <int pack>
  void Reward_Money();
  void Celebrate(const Node& button);

  Ref<Node> btn_buyNBox, btn_buyNBoxAD, btn_buyNBoxGold, btn_buySBox, btn_buyBox10;
  Ref<Text> text_boxestitle, text_nbox, text_sbox, text_freebox, text_adbox, text_sboxprice;

  Ref<BoxOdds> go_adRate, go_goldRate;
  Ref<Node> btn_ProbAd, btn_ProbGold, btn_ProbAd_close, btn_ProbGold_close;

  Ref<Node> go_timelimitPart, btn_buytimelimit;
  Ref<Text> text_timelimit, text_timelimittitile;
  Ref<Text> text_timelimitgolddes, text_timelimitmoneydes, text_timelimitgold, text_timelimitmoney;

  /// From the smallest pack up. Each holds a text "Amount".
  std::vector<Ref<Node>> btn_buygold, btn_buymoney;
  std::vector<Ref<Text>> text_goldtitiles, text_moneytitiles;
  /// The labels of all the packs' buttons.
  std::vector<Ref<Text>> text_claims;
  Ref<ParticleSystem> ps_taken;
};

}  // namespace game
