/*
 * Lays out the stage rewards as a ladder of rows and hands them out one take at a time. OnEnter
 * fixes the stage and starts rewardIndex at 0; from there GetReward alone moves it on, so rows are
 * taken in order. One calls GetReward directly, while Double shows a video and waits for the
 * DoubleStageReward event to call it with 2. Each take grants the reward, marks the row, then
 * moves the list or the marker and refreshes the labels.
 */
#include "menus/stagereward/UI_StageRewardPanel.h"

#include "core/framework/Manager_UI.h"
#include "core/manager/Manager_Medium.h"
#include "core/manager/Rewards.h"
#include "core/manager/SectionPrize.h"
#include "engine/scene/Fields.h"
#include "services/AdManager.h"

namespace game {
namespace {

enum TextPosition { kOne, kDouble, kDone, kTitleLeft, kTitleRight };

constexpr int kTakesPerScroll = 4;
/// A scroll goes this many rows' worth further than those taken.
constexpr float kScrollLead = 2.5f;
constexpr float kMoveSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(UI_StageRewardPanel);

void UI_StageRewardPanel::Describe(Fields& fields) {
  PopUp::Describe(fields);
  BIND(fields, sr_rewards, go_oneReward, trans_next, btn_one, btn_double, sp_gold, sp_money, sp_equip);
  BIND(fields, text_One, text_Double, text_titleleft, text_titlemiddle, text_titleright);
}

void UI_StageRewardPanel::Start() {
  OnPress(btn_one, &UI_StageRewardPanel::One);
  OnPress(btn_double, &UI_StageRewardPanel::Double);
  Listen(eEventTypeEnum::DoubleStageReward, &UI_StageRewardPanel::GetDoubleReward);
}

void UI_StageRewardPanel::OnEnter() {
  PopUp::OnEnter();
  stage = SectionsCleared();
  rewardIndex = 0;
  text_titlemiddle->SetText(std::to_string(stage));
  ShowRows();
  // Has to follow ShowRows: IsAllTaken compares rewardIndex with the number of rows, and before
  // the first fill that is 0 of 0, which would label both buttons as done.
  ShowButtonLabels();
}

void UI_StageRewardPanel::OnExit() {
  PopUp::OnExit();
  if (!Record().isCommented) Manager_UI::Instance()->PushPanel(UIPanelType::UICommentPanel);
}

void UI_StageRewardPanel::SetContent() {
  text_titleleft->SetText(Line(kTitleLeft));
  text_titleright->SetText(Line(kTitleRight));
}

// The list starts at its lower end, where the first row stands. The marker takes over a row's
// local position, which fits only while both have the same parent.
void UI_StageRewardPanel::Opened() {
  sr_rewards->SetNormalizedPosition({0, 0});
  trans_next->SetLocalPosition(go_oneReward->node->LocalPosition());
}

// The rows outlive a visit: the first entry clones what it needs, and later ones find shown below
// RowCount() and just run Init again, which also clears the taken marks. With three table rows,
// the first uses go_oneReward and the next two are clones.
void UI_StageRewardPanel::ShowRows() {
  int shown = 0;
  for (int id = 0; id < std::ssize(Tables().DataDic_StageReward); ++id) {
    const StageRewardData* row = Tables().TryGetStageRewardData(id);
    // An id without a row is skipped, but the number on the row still follows the id: if id 1 is
    // absent, the rows read 1, 3 and so on.
    if (!row) continue;
    if (rewards.empty()) {
      rewards.push_back(go_oneReward);
    } else if (shown == RowCount()) {
      const Ref<Node> below = rewards.back()->node;
      const Ref<Node> clone = below->Clone(below->Parent());
      // Taking the sibling index of the row before it puts the clone ahead of that row among the
      // children, so the ladder grows upwards from the first one.
      clone->SetSiblingIndex(below->SiblingIndex());
      rewards.push_back(clone->Get<StageRewardOne>());
    }
    rewards[shown++]->Init(IconOf(row->Type), *row, id + 1, stage);
  }
}

void UI_StageRewardPanel::ShowButtonLabels() {
  text_One->SetText(Line(IsAllTaken() ? kDone : kOne));
  text_Double->SetText(Line(IsAllTaken() ? kDone : kDouble));
}

Asset<Sprite> UI_StageRewardPanel::IconOf(RewardEnum type) const {
  switch (type) {
    case RewardEnum::Gold: return sp_gold;
    case RewardEnum::Money: return sp_money;
    case RewardEnum::Equipment: return sp_equip;
    default: return nullptr;
  }
}

void UI_StageRewardPanel::Double() {
  // Checked before the video, so that nobody watches one with no row left to double.
  if (IsAllTaken()) return Close();
  AdManager::Instance()->ShowVideo(eAdType::DoubleStageReward);
}

void UI_StageRewardPanel::GetReward(int times) {
  if (IsAllTaken()) return Close();
  StageRewardOne& row = *rewards[rewardIndex];
  if (row.type == RewardEnum::Equipment) {
    // A double take doubles the count and leaves the level alone. With coe 2 and stage 5 the level
    // is 2 * 4 + 1 = 9; at stage 1 it is 1 whatever coe is.
    GrantEquipment(times * row.num, row.coe * (stage - 1) + 1);
  } else if (row.type == RewardEnum::Gold || row.type == RewardEnum::Money) {
    GrantReward(row.type, times * row.num, row.node->Position());
  }
  row.Get();
  ++rewardIndex;

  // True after takes 4, 8, 12 and so on. The marker then waits for the scroll to end, as ScrollOn
  // calls MoveMarker on completion; if that take was the last, it also sets off at once.
  const bool scrolls = rewardIndex % kTakesPerScroll == 0;
  if (scrolls) ScrollOn();
  if (!scrolls || IsAllTaken()) MoveMarker();
  ShowButtonLabels();
}

// Draws a weapon anew for each item, so a doubled take may give two different guns of the same
// level.
void UI_StageRewardPanel::GrantEquipment(int count, int level) const {
  // The flight panel shows what a battle has left here, so it must find these items and nothing else.
  Manager_Medium& medium = Medium();
  medium.stageAllBoxDataList.clear();
  medium.stageRewardMoney = 0;
  medium.levelWin = false;
  for (int i = 0; i < count; ++i) {
    medium.stageAllBoxDataList.push_back(medium.save->AddEquipToBag(Tables().GetRandomWeapon(false), level, false));
  }
  Manager_UI::Instance()->PushPanel(UIPanelType::UIFlyRewardPanel);
}

void UI_StageRewardPanel::ScrollOn() {
  // The step is added to where the list stands now. With 10 rows, the fourth take gives (4 + 2.5)
  // / 10 = 0.65; the eighth gives 1.05, which the clamp holds at the end of the list.
  const float step = (static_cast<float>(rewardIndex) + kScrollLead) / static_cast<float>(RowCount());
  const Vec2 target(0, glm::clamp(sr_rewards->NormalizedPosition().y + step, 0.0f, 1.0f));
  tween::Property(sr_rewards, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition, target, kMoveSeconds)
      .OnComplete(this, &UI_StageRewardPanel::MoveMarker);
}

// Back to the first row once all are taken.
void UI_StageRewardPanel::MoveMarker() {
  // A quick second take can come while the last move still runs, and two tweens would pull the
  // marker to different rows.
  tween::Kill(trans_next);
  // With 10 rows all taken, 10 % 10 leads back to row 0. The remainder needs at least one row,
  // which holds because GetReward returns early on an empty list.
  tween::LocalMove(trans_next, rewards[rewardIndex % RowCount()]->node->LocalPosition(), kMoveSeconds);
}

}  // namespace game
