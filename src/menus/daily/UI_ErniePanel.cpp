/*
 * Draws one card from those not yet taken and pays it. The record's ernieStates says which cards
 * are gone, and SetAllCardInfo builds canRandomReward from it; from then on Take keeps the two in
 * step. A press reaches RandomReward directly or, after a video, through the ErnieReward event,
 * and WaitRandom runs the light and hands the card it ends on to Take.
 */
#include "menus/daily/UI_ErniePanel.h"

#include "core/manager/Manager_Medium.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

constexpr int kFewestLaps = 2;
constexpr int kMostLaps = 3;
constexpr double kRestSeconds = 0.3;

}  // namespace

REGISTER_COMPONENT(UI_ErniePanel);

void UI_ErniePanel::Describe(Fields& fields) {
  DrawPanel::Describe(fields);
  BIND(fields, go_rewardOne, trans_select, text_notice, sp_redbtn, sp_goldbtn, sp_greybtn);
}

void UI_ErniePanel::Start() {
  DrawPanel::Start();
  for (const auto& button : {btn_start, btn_startAD}) OnIdlePress(button, [this] { StartRandomReward(); });
  go_rewards = Deal(go_rewardOne, kErnieCardCount);
  // Needs the cards dealt above, and fills the list from which SetButtonFaces chooses the faces.
  SetAllCardInfo();
  SetButtonFaces();
  Listen(eEventTypeEnum::ErnieReward, &UI_ErniePanel::RandomReward);
}

void UI_ErniePanel::SetContent() {
  DrawPanel::SetContent();
  text_notice->SetText(Line(kGridNotice));
}

bool UI_ErniePanel::NeedsVideo() const { return Record().NextErnieDrawNeedsVideo(); }

void UI_ErniePanel::SetAllCardInfo() {
  canRandomReward.clear();
  for (int index = 0; index < kErnieCardCount; ++index) {
    RewardCard& card = *go_rewards.at(index);
    const bool taken = Record().ernieStates.at(index);
    card.Index = index;
    card.SetTaken(taken);
    if (!taken) canRandomReward.emplace_back(card);
    if (const ErnieData* row = Tables().TryGetErnieData(index)) card.Show(row->Type, row->Num);
  }
}

void UI_ErniePanel::SetButtonFaces() {
  const bool anyLeft = !canRandomReward.empty();
  SetFace(btn_start, anyLeft ? sp_redbtn : sp_greybtn);
  SetFace(btn_startAD, anyLeft ? sp_goldbtn : sp_greybtn);
}

void UI_ErniePanel::StartRandomReward() {
  // Checked before AskForVideo, so that nobody watches a video for an empty grid.
  if (canRandomReward.empty()) return ShowNotice(Medium().GetPublicContent(public_text::kNothingToTake));
  if (!AskForVideo()) RandomReward();
}

void UI_ErniePanel::RandomReward() {
  // The event comes here without passing StartRandomReward, so the check is repeated. WaitRandom
  // needs at least one card, since an empty path has no last stop to pay.
  if (!canRandomReward.empty()) RunDraw("WaitRandom", WaitRandom());
}

Routine UI_ErniePanel::WaitRandom() {
  const auto left = static_cast<int>(canRandomReward.size());
  // Both ends of the range stop on the last card, which is therefore twice as likely as any other.
  const int randomTime = Chance().Range(kFewestLaps * left, kMostLaps * left + 1);
  std::vector<Ref<Node>> path(randomTime);
  // With 5 cards left there are 10 to 15 hops; 12 of them end on entry 11 % 5 = 1 of the list.
  for (int hop = 0; hop < randomTime; ++hop) path[hop] = canRandomReward[hop % left]->node;

  co_await trans_select->Run(path);
  Take(path.back()->Get<RewardCard>());
  co_await Seconds(kRestSeconds);
}

void UI_ErniePanel::Take(const Ref<RewardCard>& card) {
  Award(*card);
  card->SetTaken(true);
  // Index is the card's place in the grid, unlike its place in canRandomReward, which shifts as
  // cards are erased.
  Record().ernieStates.at(card->Index) = true;
  ++Record().ernieNum;
  std::erase(canRandomReward, card);
  OfferNextDraw();
  // Comes after the erase, so that taking the last card turns both buttons grey.
  SetButtonFaces();
}

}  // namespace game
