/*
 * Carries out the panel callbacks through the root's CanvasGroup, where alpha shows the panel and
 * takesInput lets it receive the pointer. A pop-up also scales its window, and so hides only once
 * the shrinking has finished.
 */
#include "core/framework/Panel.h"

#include "core/framework/Manager_UI.h"
#include "core/manager/Manager_Medium.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

const std::string& TextOf(std::string_view group, int position) {
  return Medium().NeedShowString(*Tables().TextGroup(group).at(position));
}

void Panel::OnEnter() {
  open_ = true;
  // Starts as Null, so the first entry writes the texts; later entries do so only after a change
  // of language.
  if (language_ != Record().GameLanguage) RefreshContent();
  node->Get<CanvasGroup>()->alpha = 1;
  TakeInput(true);
}

void Panel::OnExit() {
  // Cleared before Leave, so a pop-up that is still shrinking no longer counts as open.
  open_ = false;
  Leave();
}

// The node's name must spell a UIPanelType.
void Panel::Close() { Manager_UI::Instance()->PopPanel(EnumNamed<UIPanelType>(node->name).value()); }

void Panel::RefreshContent() {
  language_ = Record().GameLanguage;
  SetContent();
}

void Panel::TakeInput(bool take) { node->Get<CanvasGroup>()->takesInput = take; }

void Panel::Hide() {
  node->Get<CanvasGroup>()->alpha = 0;
  TakeInput(false);
}

void Panel::AnimatePresses(AnyNode button) {
  UI_EventListener::GET(button)->OnClick.Add(
      this, [](const Ref<Node>& pressed) { Manager_Medium::PlayButtonAnimation(pressed); });
}

void PopUp::Describe(Fields& fields) { BIND(fields, panel); }

void PopUp::OnEnter() {
  Panel::OnEnter();
  panel->SetLocalScale(0);
  ScaleWindow(1).OnComplete(this, &PopUp::Opened);
}

void PopUp::Leave() {
  ScaleWindow(0).OnComplete(this, [this] {
    Hide();
    Closed();
  });
}

// Replaces a move the other way, or a panel that is reopened at once would be hidden by its own closing.
Tween PopUp::ScaleWindow(float to) {
  constexpr float kPopSeconds = 0.1f;
  tween::Kill(panel);
  return tween::Scale(panel, to, kPopSeconds).Ease(ease_).RealTime(clock_ == Clock::Real);
}

}  // namespace game
