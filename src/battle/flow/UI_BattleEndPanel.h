#pragma once

#include <vector>

#include "core/framework/Panel.h"
#include "engine/assets/Assets.h"

namespace engine {
class CanvasGroup;
class Image;
class ParticleSystem;
class Rect;
class ScrollView;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

/// The result of a battle: the money and gold it earned, and an item for each drop box. The player takes them once, or
/// twice over for a video, and a second later is back in the menu.
///
/// It can also offer a bonus and go straight on to the next level, but that choice is kept hidden at present.
class UI_BattleEndPanel final : public PopUp {
 public:
  UI_BattleEndPanel() : PopUp("BattleEndPanel", Clock::Real, Ease::Linear) {}

  /// Opens the choice of a bonus in place of the result.
  void InitBuff();
  void ChooseBuff(BuffType type);
  /// Goes on to the next level in the same scene.
  void OnContinue();

  void Describe(Fields& fields) override;
  void Created() override;
  void OnEnter() override;
  void OnExit() override;
  /// Takes the rewards for a player who has not.
  void SettleUp() override;

 private:
  /// One of the bonuses on offer.
  struct BuffChoice {
    Ref<Node> btn_choose;
    Ref<Text> text_choose, text_buff;
    Ref<ParticleSystem> buffEff;

    void Describe(Fields& fields);
  };

  /// The setting of the title, for a win or for a loss.
  struct Look {
    Asset<Sprite> ribbon;
    Ref<Node> decoration;

    void Describe(Fields& fields);
  };

  void SetContent() override;
  void ShowResult();
  std::string StageName(int stage) const;
  void Opened() override;
  void InitEnd();
  /// Sounds and logs the result, and counts the level's gold.
  static void Conclude(bool won);
  /// Opens the battle's drop boxes.
  static void GetEquip();
  Routine WaitGetItemAnimation();
  void ScrollRewards(float position);

  void OneReward();
  void OnDoubleReward();
  void DoubleAdCallback();
  /// Only the first call after an opening gives anything.
  void TakeReward(bool isDouble);
  static void CheckStageReward();
  Routine WaitGetMoneyAnimation(bool isDouble);

  Look winLook, loseLook;
  Asset<Sprite> sp_winIcon, sp_loseIcon;
  Ref<Image> img_titleicon, img_ribbon;
  Ref<Text> text_title, text_stage, text_combo, text_rewardmoney, text_rewardgold;
  /// Confetti, and the sparkle on a new item.
  Template winEffect, newItemEffect;

  Ref<ScrollView> scrollRect_reward;
  Ref<Rect> rect_reward;
  /// The first cell, and the model of the others.
  Ref<Node> go_rewarditem;
  /// Stands in for the list when no box was collected.
  Ref<Node> go_noItems;
  Ref<Text> text_noItems;

  /// The buttons wait until the last item has been shown.
  Ref<CanvasGroup> buttons;
  Ref<Node> btn_one, btn_double, btn_continue;
  Ref<Text> text_one, text_double, text_continue;
  Asset<Sprite> sp_goldBtn, sp_greyBtn;
  /// Names the stage that unlocks the grey button.
  Ref<Node> go_doubleLock;
  Ref<Text> text_doubleLock;

  Ref<Node> trans_buffBase;
  Ref<Text> text_buffTitle, text_buffTip;
  std::vector<BuffChoice> buffChoices;

  int rewardMoney = 0;
  int rewardGold = 0;
  /// InitEnd has counted the rewards of this opening.
  bool counted_ = false;
  bool hasGetReward = false;
};

}  // namespace game
