/*
 * Shows how a level ended and either pays out or leads on to the next level. On the paying path,
 * Opened calls InitEnd, which records the result and lists the items one by one; a button then
 * leads to TakeReward, which pays once and loads the main scene. On the other path InitBuff hides
 * the result and offers the bonuses, and ChooseBuff goes on through OnContinue. Gold and items
 * gather in Medium() from level to level, while counted_ and hasGetReward belong to one opening of
 * the panel.
 */
#include "battle/flow/UI_BattleEndPanel.h"

#include <algorithm>

#include "battle/flow/BattleTexts.h"
#include "battle/flow/UI_BattlePanel.h"
#include "core/manager/Formulas.h"
#include "core/manager/Manager_Medium.h"
#include "engine/base/Format.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "menus/equip/EquipItem.h"
#include "services/AdManager.h"
#include "services/LogServerManager.h"

namespace game {
namespace {

// These are the positions handed to Line, so their order has to match the panel's texts.
enum Lines {
  kVictory,
  kDefeat,
  kClaim,
  kClaimDouble,
  kContinue,
  kInARow,
  kChooseBonus,
  kChoose,
  kStage,
  kBonusTip,
  kNoBoxes
};

constexpr int kFirstStageWithDouble = 10;
constexpr int kWonCode = 3;
constexpr int kLostCode = 0;
/// The value of `lastSelectLevel` after any battle but a win of the highest stage.
constexpr int kNoStageReward = -1;
constexpr float kClosingSeconds = 1;

constexpr int kItemsInRow = 4;
constexpr int kItemsInPage = 2 * kItemsInRow;
constexpr float kListWidth = 634.4f;
constexpr float kRowHeight = 196;
constexpr float kListMargin = 30;
constexpr float kItemSeconds = 0.1f;
constexpr float kScrollSeconds = 0.2f;

constexpr float kPulseScale = 1.08f;
constexpr float kPulseSeconds = 0.5f;

void StopCamera() { tween::Kill(Camera::Main()->node); }

}  // namespace

REGISTER_COMPONENT(UI_BattleEndPanel);

void UI_BattleEndPanel::BuffChoice::Describe(Fields& fields) {
  BIND(fields, btn_choose, text_choose, text_buff, buffEff);
}

void UI_BattleEndPanel::Look::Describe(Fields& fields) { BIND(fields, ribbon, decoration); }

void UI_BattleEndPanel::Describe(Fields& fields) {
  fields.Add("trans_panelBase", panel);
  BIND(fields, winLook, loseLook, sp_winIcon, sp_loseIcon, img_titleicon, img_ribbon, winEffect, newItemEffect);
  BIND(fields, text_title, text_stage, text_combo, text_rewardmoney, text_rewardgold);
  BIND(fields, scrollRect_reward, rect_reward, go_rewarditem, go_noItems, text_noItems);
  BIND(fields, buttons, btn_one, btn_double, btn_continue, text_one, text_double, text_continue);
  BIND(fields, sp_goldBtn, sp_greyBtn, go_doubleLock, text_doubleLock);
  BIND(fields, trans_buffBase, text_buffTitle, text_buffTip, buffChoices);
}

void UI_BattleEndPanel::Created() {
  OnPress(btn_one, &UI_BattleEndPanel::OneReward);
  OnPress(btn_double, &UI_BattleEndPanel::OnDoubleReward);
  OnPress(btn_continue, &UI_BattleEndPanel::OnContinue);
  // The buttons in buffChoices have to stand in the order of kChoosableBuffs. With fewer buttons
  // than bonuses, at() throws here.
  for (std::size_t i = 0; i < std::size(kChoosableBuffs); ++i) {
    OnClick(buffChoices.at(i).btn_choose, std::function<void()>([this, i] { ChooseBuff(kChoosableBuffs[i]); }));
  }
  Listen(eEventTypeEnum::DoubleReward, &UI_BattleEndPanel::DoubleAdCallback);
}

void UI_BattleEndPanel::OnEnter() {
  // The battle panel has just stopped the time, and the fighter has yet to walk through the door.
  Time::SetScale(1);
  PopUp::OnEnter();
  ShowResult();
  // WaitGetItemAnimation gives the input back once the last item is shown.
  buttons->takesInput = false;
  // Keeps the bonuses out of sight until InitBuff scales them up.
  trans_buffBase->SetLocalScale(0);
  if (Medium().levelWin) LogServerManager::Instance->LogStringEvent("成功过关");
  // The panel can open again after a later level, so both flags start afresh each time.
  counted_ = hasGetReward = false;

  const bool offerDouble = Record().stage >= kFirstStageWithDouble;
  const Ref<Image> face = btn_double->Get<Image>();
  face->sprite = offerDouble ? sp_goldBtn : sp_greyBtn;
  // Below stage 10 the button is grey, ignores the pointer and shows the lock, whose text names
  // that stage.
  face->takesPointer = offerDouble;
  go_doubleLock->SetActive(!offerDouble);
}

void UI_BattleEndPanel::OnExit() {
  PopUp::OnExit();
  // The pulses that InitBuff starts loop forever, so they have to be stopped here.
  for (const BuffChoice& choice : buffChoices) tween::Kill(choice.btn_choose);
}

// Pays the single reward without a press of a button. It counts the level first if InitEnd has not
// yet run, and pays nothing if the reward was already taken.
void UI_BattleEndPanel::SettleUp() {
  if (!counted_) InitEnd();
  TakeReward(false);
}

void UI_BattleEndPanel::SetContent() {
  text_one->SetText(Line(kClaim));
  text_double->SetText(Line(kClaimDouble));
  text_continue->SetText(Line(kContinue));
  text_doubleLock->SetText(StageName(kFirstStageWithDouble));
  text_noItems->SetText(Line(kNoBoxes));
  text_buffTitle->SetText(Line(kChooseBonus));
  text_buffTip->SetText(Line(kBonusTip));
  // The names are consecutive public texts: 7, 8 and 9 for the three bonuses, in the order of
  // kChoosableBuffs.
  int name = kFirstChoosableBuffText;
  for (const BuffChoice& choice : buffChoices) {
    choice.text_choose->SetText(Line(kChoose));
    choice.text_buff->SetText(Medium().GetPublicContent(name++));
  }
}

void UI_BattleEndPanel::ShowResult() {
  const bool won = Medium().levelWin;
  const Look& look = won ? winLook : loseLook;
  img_titleicon->sprite = won ? sp_winIcon : sp_loseIcon;
  img_ribbon->sprite = look.ribbon;
  winLook.decoration->SetActive(won);
  loseLook.decoration->SetActive(!won);

  text_title->SetText(Line(won ? kVictory : kDefeat));
  text_stage->SetText(StageName(Medium().currentSelectLevel));
  text_combo->SetText(std::to_string(Medium().WinCombo) + Line(kInARow));
}

std::string UI_BattleEndPanel::StageName(int stage) const {
  const int stages = Config().LvCountInSection;
  return Format(Line(kStage), formulas::SectionOf(stage, stages), formulas::PlaceInSection(stage, stages));
}

void UI_BattleEndPanel::Opened() {
  if (Medium().levelWin) winEffect->Clone(node)->SetPosition(img_titleicon->node->Position());
  InitEnd();
}

void UI_BattleEndPanel::InitEnd() {
  counted_ = true;
  btn_continue->SetActive(false);
  // Conclude adds this level's gold to stageRewardGold, so it stands before the amounts are read.
  Conclude(Medium().levelWin);
  rewardMoney = Medium().GetLevelEndMoney();
  rewardGold = Medium().GetLevelEndGold();
  text_rewardmoney->SetText(std::to_string(rewardMoney));
  text_rewardgold->SetText(std::to_string(rewardGold));
  StartRoutine(WaitGetItemAnimation());
}

// Adds to a running total, so it must run once for a level. InitEnd and InitBuff both call it,
// each on its own path.
void UI_BattleEndPanel::Conclude(bool won) {
  Sound().PlayOneShot(won ? "关卡胜利" : "关卡失败");
  LogServerManager::Instance->LogMissionPassEvent(Format("关卡{0}", Medium().currentSelectLevel),
                                                  won ? kWonCode : kLostCode);
  Medium().stageRewardGold += Manager_Medium::GetCurrentLevelEndGold(won);
}

void UI_BattleEndPanel::GetEquip() {
  // The exchange empties the list of boxes as it reads it, so a second call adds no item twice.
  // Each box becomes one random weapon of the box's level.
  for (const int level : std::exchange(Medium().currentStageBoxLvList, {})) {
    Medium().stageAllBoxDataList.push_back(Manager_Save::GetEquipInfo(Tables().GetRandomWeapon(false), level, false));
  }
}

Routine UI_BattleEndPanel::WaitGetItemAnimation() {
  go_rewarditem->SetActive(false);
  // An earlier level of the same run has left its cells, and its items are listed again.
  while (rect_reward->node->ChildCount() > 1) rect_reward->node->Child(1)->DestroyNow();
  GetEquip();

  // A copy, because the routine pauses between items and TakeReward can lengthen the shared list.
  const std::vector<BagItemPtr> items = Medium().stageAllBoxDataList;
  const auto count = static_cast<int>(items.size());
  // Rounds up: 9 items give (9 + 3) / 4 = 3 rows, and a height of 3 * 196 + 30 = 618.
  const int rows = (count + kItemsInRow - 1) / kItemsInRow;
  go_noItems->SetActive(count == 0);
  // Less than a row of items gathers in the middle.
  rect_reward->node->Get<GridLayout>()->columns = std::clamp(count, 1, kItemsInRow);
  rect_reward->SetSize({kListWidth, static_cast<float>(rows) * kRowHeight + kListMargin});

  for (int shown = 1; shown <= count; ++shown) {
    co_await Seconds(kItemSeconds);
    Ref<Node> cell = go_rewarditem;
    // The first item fills the model cell itself; the later ones fill clones of it.
    if (shown == 1) {
      newItemEffect->Clone(cell)->SetLocalPosition(kZero);
      cell->SetActive(true);
    } else {
      cell = go_rewarditem->Clone(rect_reward->node);
    }
    cell->Get<EquipItem>()->InitItem(false, items[shown - 1]);
    // Scrolls after every eighth item, to 1 if at most one more row is to come and to 0 otherwise.
    // With 20 items in 5 rows, item 8 gives 2 + 1 < 5 and so 0, and item 16 gives 4 + 1 = 5 and so
    // 1.
    if (shown % kItemsInPage == 0) ScrollRewards(shown / kItemsInRow + 1 >= rows ? 1 : 0);
  }
  buttons->takesInput = true;
}

void UI_BattleEndPanel::ScrollRewards(float position) {
  tween::Property(scrollRect_reward, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition,
                  Vec2(0, position), kScrollSeconds);
}

void UI_BattleEndPanel::OneReward() { TakeReward(false); }

// Nothing is paid yet. The DoubleReward event does that through DoubleAdCallback, and until it
// comes hasGetReward stays false, so the single reward can still be taken.
void UI_BattleEndPanel::OnDoubleReward() {
  if (hasGetReward) return;
  StopCamera();
  AdManager::Instance()->ShowVideo(eAdType::DoubleReward);
}

void UI_BattleEndPanel::DoubleAdCallback() { TakeReward(true); }

void UI_BattleEndPanel::TakeReward(bool isDouble) {
  // The first caller claims the reward; a second press, or an event that comes after SettleUp,
  // finds the flag set and pays nothing.
  if (std::exchange(hasGetReward, true)) return;
  CheckStageReward();
  StopCamera();

  const int times = isDouble ? 2 : 1;
  const Vec3 source = (isDouble ? btn_double : btn_one)->Position();
  Medium().AddMoney(formulas::SaturatingMultiply(rewardMoney, times), source);
  Medium().AddGold(formulas::SaturatingMultiply(rewardGold, times), source);

  // The menu shows this list as it flies to the bag.
  std::vector<BagItemPtr>& items = Medium().stageAllBoxDataList;
  // Walks a copy, since emplace_back may move the list's storage during the loop. A doubled item
  // is a new object made from the first, and joins both the bag and the list: 2 items become 4.
  for (const BagItemPtr& item : std::vector(items)) {
    Medium().save->AddEquipToBag(item);
    if (isDouble) Medium().save->AddEquipToBag(items.emplace_back(MakeItem(*item)));
  }

  StartRoutine(WaitGetMoneyAnimation(isDouble));
  buttons->takesInput = false;
}

void UI_BattleEndPanel::CheckStageReward() {
  Manager_Medium& medium = Medium();
  // Once it is -1, this method leaves it so.
  if (medium.lastSelectLevel == kNoStageReward) return;
  // With the record at stage 8, only a battle on level 7 passes, and lastSelectLevel becomes 7.
  const bool wonHighestStage = Record().stage == medium.currentSelectLevel + 1;
  medium.lastSelectLevel = wonHighestStage ? medium.currentSelectLevel : kNoStageReward;
}

Routine UI_BattleEndPanel::WaitGetMoneyAnimation(bool isDouble) {
  co_await Seconds(kClosingSeconds);
  Close();
  Medium().LoadMainScene();
  // A doubled reward has already had its video, so only the single one is followed by an
  // advertisement.
  if (!isDouble) AdManager::Instance()->ShowInterstitial();
}

void UI_BattleEndPanel::InitBuff() {
  // The opening animation may still be scaling the panel, and would bring it back into sight.
  tween::Kill(panel);
  panel->SetLocalScale(0);
  trans_buffBase->SetLocalScale(1);
  for (const BuffChoice& choice : buffChoices) {
    choice.btn_choose->SetLocalScale(1);
    tween::Scale(choice.btn_choose, kPulseScale, kPulseSeconds).Loops(kForever, Loop::Yoyo);
    choice.buffEff->Play();
  }
  // The level counts as won and its boxes become items, but nothing is paid: gold and items wait
  // in Medium() for a later payout.
  Conclude(true);
  GetEquip();
}

void UI_BattleEndPanel::ChooseBuff(BuffType type) {
  // A second press while the panel closes must not add a second bonus.
  if (!IsOpen()) return;
  Medium().ReceiveBuffType = type;
  Medium().AddBuff(type);
  OnContinue();
}

void UI_BattleEndPanel::OnContinue() {
  // ChooseBuff and btn_continue both lead here, and the level may advance only once.
  if (!IsOpen()) return;
  Close();
  UI_BattlePanel::Instance->NextLevel();
  UI_BattlePanel::Instance->Init(Medium().currentSelectLevel + 1);
}

}  // namespace game
