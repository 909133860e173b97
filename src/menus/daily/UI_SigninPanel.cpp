/*
 * Pays the current day's prize once and moves the cycle on. Both buttons end in Claim: Signin
 * calls it at once with 1, while Double just starts a video, and the DoubleSingIn event later
 * calls it with 2. Entering the panel sets canSign from the record's date, and Claim clears it.
 */
#include "menus/daily/UI_SigninPanel.h"

#include "core/manager/Manager_Medium.h"
#include "engine/scene/Fields.h"
#include "services/AdManager.h"

namespace game {

REGISTER_COMPONENT(UI_SigninPanel);

void UI_SigninPanel::Describe(Fields& fields) {
  PrizePanel::Describe(fields);
  BIND(fields, go_signinOne, btn_signin, btn_double, trans_select, text_signin, text_double);
  BIND(fields, sp_greybtn, sp_redbtn, sp_orangebtn, sp_lastDay);
}

// Not in Start: the first entry, which labels the cells, comes before that.
void UI_SigninPanel::Created() {
  go_signs = Deal(go_signinOne, kSignDayCount);
  SetFace(go_signs.back(), sp_lastDay);
}

void UI_SigninPanel::Start() {
  PrizePanel::Start();
  ShowCycle();
  OnIdlePress(btn_signin, [this] { Signin(); });
  OnIdlePress(btn_double, [this] { Double(); });
  Listen(eEventTypeEnum::DoubleSingIn, &UI_SigninPanel::DoubleSighInCallBack);
}

void UI_SigninPanel::OnEnter() {
  PrizePanel::OnEnter();
  SetCanSign(Record().lastSignDate != LastDate::Today());
}

void UI_SigninPanel::SetContent() {
  PrizePanel::SetContent();
  for (int day = 1; day <= kSignDayCount; ++day) CellOf(day).node->Child(0)->Get<Text>()->SetText(Line(day - 1));
  text_signin->SetText(Line(kSignin));
  text_double->SetText(Line(kDouble));
}

void UI_SigninPanel::SetSignInfo(int day, bool taken) {
  const SigninData* row = Tables().TryGetSigninData(day);
  if (!row) return;
  CellOf(day).Show(row->Type, row->Num);
  CellOf(day).SetTaken(taken);
}

void UI_SigninPanel::ShowCycle() {
  // Despite its name, lastSignDay holds the day to be taken next, counted from 1. At 5, days 1 to
  // 4 are ticked and the marker stands on 5.
  const int next = Record().lastSignDay;
  for (int day = 1; day <= kSignDayCount; ++day) SetSignInfo(day, day < next);
  trans_select->MoveTo(CellOf(next));
}

void UI_SigninPanel::SetCanSign(bool can) {
  canSign = can;
  // Grey is only a look: the buttons still take presses, which CheckCanSign answers with a notice.
  SetFace(btn_signin, can ? sp_redbtn : sp_greybtn);
  SetFace(btn_double, can ? sp_orangebtn : sp_greybtn);
}

bool UI_SigninPanel::CheckCanSign() const {
  if (!canSign) ShowNotice(Medium().GetPublicContent(public_text::kAlreadySigned));
  return canSign;
}

void UI_SigninPanel::Signin() {
  if (CheckCanSign()) Claim(1);
}

void UI_SigninPanel::Double() {
  if (CheckCanSign()) AdManager::Instance()->ShowVideo(eAdType::DoubleSingIn);
}

void UI_SigninPanel::Claim(int times) {
  // A video's reward may arrive when the day has been taken already.
  if (!canSign) return;
  // Closes the day before anything is paid, so a second call, such as a late video reward, stops
  // at the check above.
  SetCanSign(false);
  PlayerInformation& record = Record();
  record.lastSignDate = LastDate::Today();

  const int today = record.lastSignDay;
  if (!Tables().TryGetSigninData(today)) return;
  Award(CellOf(today), times);
  // Day 4 leads to 5, and day 9 back to 1, at which ShowCycle clears all the ticks.
  record.lastSignDay = today % kSignDayCount + 1;
  ShowCycle();
}

}  // namespace game
