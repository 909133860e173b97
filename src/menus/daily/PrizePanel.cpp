/*
 * Runs the draws of the prize windows and pays out what they win. RunDraw wraps a draw so that the
 * lights race around it, and keeps its handle in draw_. That handle is what makes the window busy:
 * Back and the idle presses do nothing while it runs, and SettleUp finishes it. Award then shows
 * and grants the prize, while DrawPanel picks the button for the next draw and asks for its video.
 */
#include "menus/daily/PrizePanel.h"

#include "core/framework/Utils.h"
#include "core/manager/Formulas.h"
#include "core/manager/Rewards.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Tweens.h"
#include "services/AdManager.h"

namespace game {
namespace {

constexpr float kHeldUpScale = 1.45f;
constexpr float kRiseSeconds = 0.25f;
constexpr float kHoldSeconds = 0.8f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void PrizePanel::Describe(Fields& fields) {
  PopUp::Describe(fields);
  BIND(fields, btn_back, text_title, Winnings, Burst);
}

void PrizePanel::Start() { OnClick(btn_back, &PrizePanel::Back); }

void PrizePanel::SetContent() { text_title->SetText(Line(title_)); }

void PrizePanel::Back() {
  if (!draw_.IsRunning()) Close();
}

void PrizePanel::OnIdlePress(AnyNode button, std::function<void()> handler) {
  // Both conditions are tested when the press comes, not when the handler is registered.
  OnPress(button, [this, handler = std::move(handler)] {
    if (IsOpen() && !draw_.IsRunning()) handler();
  });
}

void PrizePanel::RunDraw(std::string_view name, Routine draw) {
  draw_ = RestartRoutine(name, UnderLights(std::move(draw)));
}

void PrizePanel::SettleUp() { Scheduler::Finish(draw_); }

Routine PrizePanel::UnderLights(Routine draw) {
  RaceLights(true);
  co_await draw;
  RaceLights(false);
}

void PrizePanel::RaceLights(bool racing) {
  for (const Ref<Marquee>& lights : node->GetAllInChildren<Marquee>()) lights->racing = racing;
}

// Lasts 1.25 seconds: 0.25 to rise, 0.8 held up, and 0.2 to shrink and fade together.
void PrizePanel::Celebrate(AnyNode source, RewardEnum type, int amount) {
  Burst->node->SetPosition(source->Position());
  Burst->Play();

  const Ref<Node> card = Winnings->node;
  const Ref<CanvasGroup> group = card->Get<CanvasGroup>();
  Winnings->Show(type, amount);
  // An earlier celebration may still be running, and its last step would hide the card in the
  // middle of this one. Scale and alpha are set afresh below because it may have left them
  // anywhere on their way.
  tween::Kill(card);
  card->SetActive(true);
  card->SetPosition(source->Position());
  card->SetLocalScale(1);
  group->alpha = 1;
  Sequence(card)
      .Append(tween::Scale(card, kHeldUpScale, kRiseSeconds).Ease(Ease::OutBack))
      .AppendInterval(kHoldSeconds)
      .Append(tween::Scale(card, 1.0f, kFadeSeconds))
      .Join(tween::Fade(group, 0, kFadeSeconds))
      .AppendCall([card] { card->SetActive(false); });
}

void PrizePanel::Award(RewardCard& card, int times) {
  if (card.rewardType == RewardEnum::Equipment) return;
  // The product is worked out once, so the amount shown is the amount granted, and a large one
  // stops at the limit instead of overflowing.
  const int amount = formulas::SaturatingMultiply(card.rewardNum, times);
  Celebrate(card, card.rewardType, amount);
  GrantReward(card.rewardType, amount, card.node->Position());
}

Ref<Node> PrizePanel::FillGridOf(AnyNode first, int count) {
  Ref<Node> grid = first->Parent();
  Utils::FillGrid(grid, count);
  // Arranged at once, so that the clones have their places before the caller reads any positions.
  grid->Get<Layout>()->ArrangeNow();
  return grid;
}

void DrawPanel::Describe(Fields& fields) {
  PrizePanel::Describe(fields);
  BIND(fields, btn_start, btn_startAD, text_start, text_video);
}

// The buttons are chosen anew on each entry, as NeedsVideo may answer differently by then.
void DrawPanel::OnEnter() {
  PrizePanel::OnEnter();
  OfferNextDraw();
}

void DrawPanel::SetContent() {
  PrizePanel::SetContent();
  text_start->SetText(Line(kFreeDraw));
  text_video->SetText(Line(kVideoDraw));
}

void DrawPanel::OfferNextDraw() {
  btn_startAD->SetActive(NeedsVideo());
  btn_start->SetActive(!NeedsVideo());
}

// True means that the video has been asked for and the caller must not draw yet; false means that
// it may go ahead.
bool DrawPanel::AskForVideo() const {
  if (!NeedsVideo()) return false;
  AdManager::Instance()->ShowVideo(video_);
  return true;
}

}  // namespace game
