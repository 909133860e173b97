#include "menus/main/UI_FlyRewardPanel.h"

#include <algorithm>
#include <cmath>

#include "battle/Pooled.h"
#include "core/framework/Manager_UI.h"
#include "core/manager/Manager_Medium.h"
#include "core/manager/SectionPrize.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Tweens.h"
#include "menus/equip/EquipItem.h"
#include "menus/main/SuperGiftOffer.h"

namespace game {
namespace {

/// Before the first reward, and from one item to the next.
constexpr float kBeatSeconds = 0.2f;
constexpr float kAdmireSeconds = 1;
constexpr float kFlightSeconds = 0.5f;
constexpr float kLandedScale = 0.1f;
constexpr float kNewItemEffectScale = 11.5f;
constexpr float kGetEffectSeconds = 1;
/// So many rows and columns of cells fit the screen at their full size.
constexpr int kFullSizeColumns = 4;
/// How much a short row is blown up, so that a lone prize is not lost in its burst of light.
constexpr float kMostEnlarged = 1.5f;
constexpr int kHintedDefeats = 3;

bool IsRatingDue() { return !Record().isCommented && (Record().stage - 1) % Config().CommentLv == 0; }

}  // namespace

REGISTER_COMPONENT(UI_FlyRewardPanel);

void UI_FlyRewardPanel::Describe(Fields& fields) {
  BIND(fields, trans_money, trans_gold, trans_equip, go_rewarditem, go_showcase, newItemEffect, LayoutGroup);
}

void UI_FlyRewardPanel::OnEnter() {
  Panel::OnEnter();
  StartRoutine(WaitFly());
}

void UI_FlyRewardPanel::OnExit() {
  Panel::OnExit();
  if (IsStageRewardDue()) Manager_UI::Instance()->PushPanel(UIPanelType::UIStageRewardPanel_New);
  if (IsRatingDue()) Manager_UI::Instance()->PushPanel(UIPanelType::UICommentPanel);
  if (IsSuperGiftOffered(Record())) Medium().CanShowSuperGift = true;
  if (!Medium().levelWin && Record().DieTimes < kHintedDefeats) {
    ++Record().DieTimes;
    EventCenter::Broadcast(eEventTypeEnum::ShowLoseInMainPanel);
  }
}

Routine UI_FlyRewardPanel::WaitFly() {
  const int money = Medium().GetLevelEndMoney();
  const int gold = Medium().GetLevelEndGold();
  const bool hasItems = !Medium().stageAllBoxDataList.empty();
  go_rewarditem->SetActive(false);
  go_showcase->node->SetActive(hasItems);
  go_showcase->alpha = 1;
  trans_money->SetActive(money > 0);
  trans_gold->SetActive(gold > 0);
  if (hasItems) {
    co_await ShowItems(Medium().stageAllBoxDataList);
    co_await Seconds(kAdmireSeconds);
    co_await FlyItems();
  } else if (money != 0 || gold != 0) {
    co_await Seconds(kBeatSeconds);
    FlyCurrencies();
    co_await Seconds(kFlightSeconds);
  }
  Finish();
}

// A short row is centred and enlarged as far as the grid's width allows, and a great haul shrinks to a square of the
// usual size.
void UI_FlyRewardPanel::FitGrid(int cells) const {
  const int side = std::max(CeilToInt(std::sqrt(static_cast<float>(cells))), kFullSizeColumns);
  LayoutGroup->columns = std::min(cells, side);
  if (cells < 1 || cells >= kFullSizeColumns)
    return LayoutGroup->node->SetLocalScale(kFullSizeColumns / static_cast<float>(side));

  const float row =
      static_cast<float>(cells) * LayoutGroup->cell.x + static_cast<float>(cells - 1) * LayoutGroup->spacing.x;
  LayoutGroup->node->SetLocalScale(std::min(kMostEnlarged, RectOf(LayoutGroup->node).Size().x / row));
}

Routine UI_FlyRewardPanel::ShowItems(std::vector<BagItemPtr> rewards) {
  FitGrid(static_cast<int>(rewards.size()));
  for (const BagItemPtr& reward : rewards) {
    co_await Seconds(kBeatSeconds);
    if (items.empty()) {
      const Ref<Node> effect = newItemEffect->Clone(go_rewarditem);
      effect->SetLocalPosition(kZero);
      effect->SetLocalScale(kNewItemEffectScale);
      go_rewarditem->SetActive(true);
    }
    // A clone of the first cell brings an effect of its own along, as its last child.
    const Ref<Node> cell = items.empty() ? go_rewarditem : go_rewarditem->Clone(go_rewarditem->Parent());
    newItemEffects.push_back(cell->Children().back());
    items.push_back(cell);
    cell->Get<EquipItem>()->InitItem(false, reward);
    Sound().PlayOneShot("获得关卡装备");
  }
}

Routine UI_FlyRewardPanel::FlyItems() {
  for (const Ref<Node>& effect : std::exchange(newItemEffects, {})) effect->Destroy();
  LayoutGroup->SetEnabled(false);
  tween::Fade(go_showcase, 0, kBeatSeconds * static_cast<float>(items.size())).Linear();
  FlyCurrencies();
  for (const Ref<Node>& cell : items) {
    tween::Move(cell, trans_equip->Position(), kFlightSeconds).OnComplete(this, &UI_FlyRewardPanel::ShowGetEffect);
    tween::Scale(cell, kLandedScale, kFlightSeconds);
    co_await Seconds(kBeatSeconds);
  }
  co_await Seconds(kFlightSeconds);

  for (const Ref<Node>& cell : items) {
    if (cell != go_rewarditem) cell->Destroy();
  }
  items.clear();
  go_rewarditem->SetLocalScale(1);
  LayoutGroup->SetEnabled(true);
}

// Lending the player one and taking it back gives the sound and the burst of a gain, and leaves the balance alone.
// A balance at the limit cannot take the loan, so only what arrived is taken back.
void UI_FlyRewardPanel::FlyCurrencies() {
  Manager_Medium& medium = Medium();
  if (medium.GetLevelEndMoney() > 0) {
    const int balance = Record().money;
    medium.AddMoney(1, trans_money->Position(), true);
    medium.AddMoney(balance - Record().money);
    trans_money->SetActive(false);
  }
  if (medium.GetLevelEndGold() > 0) {
    const int balance = Record().gold;
    medium.AddGold(1, trans_gold->Position(), true);
    medium.AddGold(balance - Record().gold);
    trans_gold->SetActive(false);
  }
}

void UI_FlyRewardPanel::ShowGetEffect() {
  Sound().PlayOneShot("飞到背包");
  PlaceEffect("GetBattleRewardEuip", trans_equip->Position(), kNoRotation, kGetEffectSeconds);
}

void UI_FlyRewardPanel::Finish() {
  Manager_Medium& medium = Medium();
  medium.currentStageBoxLvList.clear();
  medium.stageAllBoxDataList.clear();
  medium.stageRewardGold = 0;
  medium.stageRewardMoney = 0;
  medium.lastSceneIsBattle = false;
  Close();
}

}  // namespace game
