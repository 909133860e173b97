/*
 * Gives a player who has died five seconds to choose between a video that revives the fighter and
 * giving up, which leads to the end panel; running out of time counts as giving up. Either way the
 * choice is left in the giveup flag, which the battle panel reads when it resumes. The countdown
 * runs in real time, because the battle has set the time scale to 0.
 */
#include "battle/flow/UI_DiePanel.h"

#include "battle/player/Player.h"
#include "core/framework/Manager_UI.h"
#include "core/manager/Manager_Medium.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "services/AdManager.h"
#include "services/AttributionManager.h"

namespace game {
namespace {

constexpr int kCountdownSeconds = 5;
/// A moment early, or the panel would be gone before it showed.
constexpr float kZeroShowsAt = 4.9f;

}  // namespace

REGISTER_COMPONENT(UI_DiePanel);

void UI_DiePanel::Describe(Fields& fields) {
  PopUp::Describe(fields);
  BIND(fields, btn_retry, btn_ad2re, text_timedown, img_timedown, text_title, text_notice, text_continue, text_retry);
}

void UI_DiePanel::Created() {
  OnPress(btn_retry, &UI_DiePanel::OnRetry);
  OnPress(btn_ad2re, &UI_DiePanel::OnAd);
  Listen(eEventTypeEnum::Revive, &UI_DiePanel::AdCallBack);
}

void UI_DiePanel::SetContent() {
  int position = 0;
  for (const Ref<Text>& text : {text_title, text_notice, text_continue, text_retry}) text->SetText(Line(position++));
}

void UI_DiePanel::OnEnter() {
  PopUp::OnEnter();
  img_timedown->fill = 1;
  text_timedown->SetText(std::to_string(kCountdownSeconds));

  sequence = Sequence(this).Append(tween::Fill(img_timedown, 0, kCountdownSeconds).Linear());
  for (int left = kCountdownSeconds - 1; left >= 0; --left) {
    // 4 appears after 1 second and 1 after 4 seconds; 0 would be due at 5 and is brought forward
    // to 4.9.
    sequence.InsertCall(std::min(static_cast<float>(kCountdownSeconds - left), kZeroShowsAt),
                        [this, left] { text_timedown->SetText(std::to_string(left)); });
  }
  sequence.RealTime().OnComplete(this, &UI_DiePanel::OnRetry);
}

void UI_DiePanel::OnRetry() {
  // The buttons can still be hit while the window shrinks away.
  if (!IsOpen()) return;
  Medium().WinCombo = 0;
  sequence.Kill();
  Time::SetScale(1);
  Player::Instance()->node->SetActive(false);
  Sound().PlayLoseAudio();
  // Set before Close, so that the resuming battle panel clears its buttons instead of reviving the
  // fighter.
  Medium().giveup = true;
  Close();
  Manager_UI::Instance()->PushPanel(UIPanelType::UIBattleEndPanel);
  logging::Error("失败");
  AttributionManager::Instance()->StageEnd(AttributionManager::StageResult::Lost);
}

void UI_DiePanel::OnAd() {
  if (IsOpen()) AdManager::Instance()->ShowVideo(eAdType::Relive);
}

void UI_DiePanel::AdCallBack() {
  // Too late for a battle that has been given up.
  if (!IsOpen()) return;
  // Otherwise the countdown would run on towards OnRetry after the revival.
  sequence.Kill();
  Medium().giveup = false;
  Close();
}

}  // namespace game
