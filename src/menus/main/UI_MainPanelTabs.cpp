// The tab bar, and the hints that lead a new player to it.
#include "core/framework/Manager_UI.h"
#include "core/manager/Manager_Medium.h"
#include "engine/ui/Button.h"
#include "engine/ui/Tweens.h"
#include "menus/main/UI_MainPanel.h"

namespace game {
namespace {

enum TabChild { kGround, kIcon, kCaption };

constexpr float kResizeSeconds = 0.2f;
constexpr float kOpenIconLift = 30;
constexpr int kWeaponHintStage = 3;
constexpr int kSkillHintStage = 6;
constexpr float kHintAlpha = 0.3f;
constexpr float kHintSeconds = 0.4f;

}  // namespace

void UI_MainPanel::InitTabs() {
  const auto wire = [this](const Ref<Toggle>& tab, UIPanelType type) {
    tab->onValueChanged.Add(this, [=, this](bool on) { OnBottumTogChange(*tab, on, type); });
  };
  wire(_tog_Store, UIPanelType::UIStorePanel);
  wire(_tog_Weapon, UIPanelType::UIEquipPanel);
  wire(_tog_Stage, UIPanelType::None);
  wire(_tog_Skill, UIPanelType::UITalentPanel);
  wire(_tog_Setting, UIPanelType::UISettingPanel);
  Listen(eEventTypeEnum::ShowLoseInMainPanel, &UI_MainPanel::RandomShowPanel);
}

void UI_MainPanel::OnBottumTogChange(Toggle& tog, bool value, UIPanelType tp) {
  const bool hasPanel = tp != UIPanelType::None;
  tog.SetInteractable(!value);
  if (value) {
    Sound().PlayClick();
    Backdrop->SetActive(hasPanel);
    Home->alpha = hasPanel ? 0 : 1;
    if (hasPanel) Manager_UI::Instance()->PushPanel(tp);
  } else if (hasPanel) {
    Manager_UI::Instance()->PopPanel(tp);
  }
  ResizeTab(*tog.node, value);
  img_cornor->node->SetActive(false);
  Medium().lastSelectLevel = -1;
}

void UI_MainPanel::ResizeTab(Node& tab, bool open) const {
  tween::Kill(tab);
  Sequence(tab)
      .Append(tween::Size(tab, open ? _togOnWidth : _togOffWidth, kResizeSeconds))
      .Join(tween::Size(tab.Child(kGround), open ? _togOnBgWidth : _togOffBgWidth, kResizeSeconds))
      .Join(tween::LocalMoveY(tab.Child(kIcon), open ? kOpenIconLift : 0, kResizeSeconds));
  tab.Child(kCaption)->SetActive(open);
}

Routine UI_MainPanel::ShowNewplayerGuide(int stage) {
  tween::Kill(img_cornor);
  img_cornor->color = kWhite;
  // Until then the tabs may not have been laid out.
  co_await EndOfFrame();
  const Ref<Toggle> tab = stage == kWeaponHintStage ? _tog_Weapon : stage == kSkillHintStage ? _tog_Skill : nullptr;
  // A tab that was changed meanwhile has put an end to the hint.
  const bool shown = tab && stage == Medium().lastSelectLevel;
  img_cornor->node->SetActive(shown);
  if (!shown) co_return;
  img_cornor->node->SetPosition(tab->node->Position());
  tween::Fade(img_cornor, kHintAlpha, kHintSeconds).Linear().Loops(kForever, Loop::Yoyo);
}

void UI_MainPanel::RandomShowPanel() {
  Medium().isFirst3Die = true;
  loseHint_.Stop();
  loseHint_ = StartRoutine(OpenHintedTab(Chance().Range(0, 2) == 1 ? _tog_Skill : _tog_Weapon));
}

// Pop-ups go first, also the super gift that is about to open: over or under the tab's panel they would hide its hint,
// and the equipment would not show what the gift's box adds to the bag.
Routine UI_MainPanel::OpenHintedTab(Ref<Toggle> tab) {
  while (giftOffer_.IsRunning() || !Manager_UI::Instance()->IsOnTop(UIPanelType::UIMainPanel)) co_await NextFrame();
  tab->SetOn(true);
}

}  // namespace game
