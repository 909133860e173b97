/*
 * Leads the player through pages of which one is visible at a time, starting over at the question
 * on each entry. Both answers on the offer page go through GivePrize, which closes the panel,
 * grants the box and marks the record; accepting also opens the store page.
 */
#include "menus/rating/UI_CommentPanel.h"

#include <algorithm>

#include "core/manager/Manager_Medium.h"
#include "core/manager/Rewards.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "platform/Device.h"

namespace game {
namespace {

enum TextPosition { kTitle, kLater, kSure, kContent };

void OpenStorePage() {
  platform::Device& device = Service<platform::Device>();
  std::string store = device.GetSettings().storeAddress;
  if (store.empty()) return;
  // An address with or without a closing slash thus yields a single one before the path.
  if (store.ends_with('/')) store.pop_back();
  device.OpenAddress(store + "/store/apps/details?id=" + device.GetSettings().packageId);
}

}  // namespace

REGISTER_COMPONENT(UI_CommentPanel);

void UI_CommentPanel::Describe(Fields& fields) {
  PopUp::Describe(fields);
  BIND(fields, Star, Star4, Star5, btn_1Star, btn_5Star, btn_Close, btn_Commit, btn_ToRate, btn_DontRate);
  BIND(fields, text_Title, text_content, text_later, text_sure);
}

void UI_CommentPanel::Start() {
  OnPress(btn_1Star, &UI_CommentPanel::Star1Click);
  OnPress(btn_5Star, &UI_CommentPanel::Star5Click);
  // These two only close: isCommented stays as it was.
  OnPress(btn_Close, &Panel::Close);
  OnPress(btn_Commit, &Panel::Close);
  OnPress(btn_ToRate, &UI_CommentPanel::GotoComment);
  OnPress(btn_DontRate, &UI_CommentPanel::NotRate);
}

void UI_CommentPanel::OnEnter() {
  PopUp::OnEnter();
  Star->SetActive(true);
  Star4->SetActive(false);
  Star5->SetActive(false);
}

void UI_CommentPanel::SetContent() {
  text_Title->SetText(Line(kTitle));
  text_later->SetText(Line(kLater));
  text_sure->SetText(Line(kSure));
  std::string content = Line(kContent);
  // The text marks its line breaks with '^'. The replacement works on a local copy.
  std::ranges::replace(content, '^', '\n');
  text_content->SetText(content);
}

void UI_CommentPanel::Star1Click() {
  Record().isCommented = true;
  Close();
}

void UI_CommentPanel::Star5Click() {
  Star->SetActive(false);
  Star5->SetActive(true);
}

void UI_CommentPanel::GotoComment() {
  // The store opens only on the press that earned the prize, so a repeated press does nothing.
  if (GivePrize()) OpenStorePage();
}

bool UI_CommentPanel::GivePrize() {
  // The first test stops a press that arrives after closing, the second a new prize when this same
  // panel is opened again.
  if (!IsOpen() || hasGetPrize) return false;
  Close();
  GrantReward(RewardEnum::SBox, 1);
  hasGetPrize = true;
  Record().isCommented = true;
  return true;
}

}  // namespace game
