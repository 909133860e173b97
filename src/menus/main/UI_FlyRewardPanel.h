#pragma once

#include <vector>

#include "core/framework/Panel.h"
#include "core/save/PlayerInformation.h"

namespace engine {
class CanvasGroup;
class GridLayout;
}  // namespace engine

namespace game {

/// Shows what a battle or a stage reward has already put into the player's record: the items appear one by one and fly
/// to the equipment tab, the coins and gems to the top bar. It then forgets the battle's rewards and closes by itself,
/// and opens whatever is due after the battle.
class UI_FlyRewardPanel final : public Panel {
 public:
  void Describe(Fields& fields) override;
  void OnEnter() override;
  void OnExit() override;

 private:
  Routine WaitFly();
  void FitGrid(int cells) const;
  Routine ShowItems(std::vector<BagItemPtr> rewards);
  Routine FlyItems();
  void FlyCurrencies();
  void ShowGetEffect();
  void Finish();

  /// Where the coins and the gems set out from, and where the items land.
  Ref<Node> trans_money, trans_gold, trans_equip;
  /// The first cell, and the model of the others.
  Ref<Node> go_rewarditem;
  /// Sets the items off from the menu, and fades as they fly.
  Ref<CanvasGroup> go_showcase;
  Template newItemEffect;
  Ref<GridLayout> LayoutGroup;

  std::vector<Ref<Node>> newItemEffects;
  std::vector<Ref<Node>> items;
};

}  // namespace game
