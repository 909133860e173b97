/*
 * Brings the menu's home up and refreshes it when it is shown again. Start wires the three parts
 * through Init, then starts the wait for the super gift and, after a battle, pushes the reward
 * flight. Both meet in the CanShowSuperGift flag, which the waiting offer polls. The black cover
 * is shared with the stages: BgImageFadeIn closes it for a change of road, and the BlackFadeOut
 * event opens it again.
 */
#include "menus/main/UI_MainPanel.h"

#include "core/framework/Manager_UI.h"
#include "core/manager/Formulas.h"
#include "core/manager/Manager_Medium.h"
#include "engine/base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "menus/main/ScrollMove.h"
#include "menus/main/SuperGiftOffer.h"

namespace game {
namespace {

// clang-format off
enum TextPosition { kStore = 5, kSetting, kWeapon = 9, kStage, kSkill, kPlay, kSignin, kErnie, kDial, kRandom, kSection,
                    // Counting runs on from kWeapon = 9, so kSection is 17 and this row is 18 to
                    // 20. A name put in between would shift the later ones to other lines of text.
                    kNewPlayerGift, kWinCombo, kSuperGift };
// clang-format on

constexpr float kRevealSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(UI_MainPanel);

void UI_MainPanel::Describe(Fields& fields) {
  BIND(fields, text_Store, text_Weapon, text_Stage, text_Section, text_Skill, text_Setting, text_Play);
  BIND(fields, text_signin, text_ernie, text_dial, text_random, text_newplayergift, text_SuperGift);
  BIND(fields, text_timedown, text_currentStage, text_winCombo, go_timedown, go_winCombo);
  BIND(fields, _tog_Store, _tog_Weapon, _tog_Stage, _tog_Skill, _tog_Setting);
  BIND(fields, trans_siginin_redpoint, trans_ernie_redpoint, trans_dial_redpoint, trans_random_redpoint);
  BIND(fields, trans_store_redpoint, trans_newgift_redpoint);
  BIND(fields, Btn_start, Btn_nextStage, Btn_lastStage);
  BIND(fields, Btn_signin, Btn_ernie, Btn_dial, Btn_random, Btn_newplayergift, Btn_SuperGift);
  BIND(fields, StageScroll, Home, Backdrop, BlackBg, img_cornor, SectionColor);
  BIND(fields, _togOnWidth, _togOffWidth, _togOnBgWidth, _togOffBgWidth);
}

// A cover that is still fading counts as busy, because takesPointer is cleared only when the fade
// completes. The two routines count while they wait, since each ends by opening something.
bool UI_MainPanel::IsAtRest() const {
  return Manager_UI::Instance()->IsOnTop(UIPanelType::UIMainPanel) && BlackBg->takesPointer == false &&
         !loseHint_.IsRunning() && !giftOffer_.IsRunning();
}

void UI_MainPanel::Start() {
  Init();
  // Ahead of the reward flight: one that has nothing to show asks at once for the hint, which waits for the offer.
  const bool offered = IsSuperGiftOffered(Record());
  // The handle is kept because IsAtRest and OpenHintedTab ask whether the offer is still pending.
  if (offered) giftOffer_ = StartRoutine(waitToShowSuperGift());
  if (Medium().lastSceneIsBattle) {
    Manager_UI::Instance()->PushPanel(UIPanelType::UIFlyRewardPanel);
  } else {
    Medium().CanShowSuperGift = true;
  }
  if (!offered) Medium().CanShowSuperGift = false;
}

void UI_MainPanel::Init() {
  InitTabs();
  InitStages();
  InitOffers();
  Listen(eEventTypeEnum::MainSetLanguage, &UI_MainPanel::RefreshContent);
  Listen(eEventTypeEnum::BlackFadeOut, &UI_MainPanel::BgImageFadeOut);
}

void UI_MainPanel::OnEnter() {
  Panel::OnEnter();
  img_cornor->node->SetActive(false);
  // Starts from the highest unlocked stage. OnScrollEnd later compares with this value to tell
  // whether the road must change.
  _currentStage = formulas::SectionOf(Record().stage, Config().LvCountInSection);
  text_currentStage->SetText(std::to_string(_currentStage));
  CheckRedPoint();
  const int streak = Medium().WinCombo;
  text_winCombo->SetText(streak > 0 ? Format(Line(kWinCombo), streak) : "");
  go_winCombo->SetActive(streak > 0);
  // The stage is passed by value, and the routine compares it with the medium's again at the end
  // of the frame, so a tab changed in between cancels the hint.
  StartRoutine(ShowNewplayerGuide(Medium().lastSelectLevel));
}

void UI_MainPanel::OnResume() {
  StartRoutine(ShowNewplayerGuide(Medium().lastSelectLevel));
  CheckRedPoint();
}

void UI_MainPanel::SetContent() {
  text_Store->SetText(Line(kStore));
  text_Setting->SetText(Line(kSetting));
  text_Weapon->SetText(Line(kWeapon));
  text_Stage->SetText(Line(kStage));
  text_Skill->SetText(Line(kSkill));
  text_Play->SetText(Line(kPlay));
  text_signin->SetText(Line(kSignin));
  text_ernie->SetText(Line(kErnie));
  text_dial->SetText(Line(kDial));
  text_random->SetText(Line(kRandom));
  text_Section->SetText(Line(kSection));
  text_newplayergift->SetText(Line(kNewPlayerGift));
  text_SuperGift->SetText(Line(kSuperGift));
}

void UI_MainPanel::BgImageFadeIn() {
  tween::Kill(BlackBg);
  // Blocks the pointer from the first frame of the fade, not only once the screen is black.
  BlackBg->takesPointer = true;
  tween::Fade(BlackBg, 1, kCoverSeconds);
}

void UI_MainPanel::BgImageFadeOut() {
  tween::Fade(BlackBg, 0, kRevealSeconds).OnComplete(this, [this] { BlackBg->takesPointer = false; });
}

}  // namespace game
