/*
 * Shows the player's choices and changes them, with the record as the only state: each switch
 * handler alters a setting and then redraws all the controls through UpdateSetting. A new language
 * is stored first, then this panel's texts are refreshed, and an event tells the other listeners.
 */
#include "menus/settings/UI_SettingPanel.h"

#include "core/manager/Manager_Medium.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

enum TextPosition { kTitle, kMusic = 2, kSound, kShake, kRaise, kLanguage };
// The values are the positions in the dropdown, so they must keep the order of its entries.
enum LanguageOption { kChineseOption, kEnglishOption };

// Exactly one of the two looks is visible after the call.
void ShowSwitch(Node& control, bool on) {
  control.Child(0)->SetActive(on);
  control.Child(1)->SetActive(!on);
}

}  // namespace

REGISTER_COMPONENT(UI_SettingPanel);

void UI_SettingPanel::Describe(Fields& fields) {
  BIND(fields, btn_music, btn_sound, btn_shake, btn_raise, btn_language);
  BIND(fields, text_title, text_music, text_sound, text_shake, text_raise, text_setLanguage);
}

void UI_SettingPanel::Start() {
  OnClick(btn_music, &UI_SettingPanel::OnMusicButtonDown);
  OnClick(btn_sound, &UI_SettingPanel::OnSoundButtonDown);
  OnClick(btn_shake, &UI_SettingPanel::OnShakeButtonDown);
  OnClick(btn_raise, &UI_SettingPanel::OnRaiseButtonDown);
  btn_language->onValueChanged.Add(this, &UI_SettingPanel::OnChangeLanguage);
}

void UI_SettingPanel::OnEnter() {
  Panel::OnEnter();
  UpdateSetting();
}

void UI_SettingPanel::SetContent() {
  text_title->SetText(Line(kTitle));
  text_music->SetText(Line(kMusic));
  text_sound->SetText(Line(kSound));
  text_shake->SetText(Line(kShake));
  text_raise->SetText(Line(kRaise));
  text_setLanguage->SetText(Line(kLanguage));
}

void UI_SettingPanel::UpdateSetting() {
  const PlayerInformation& record = Record();
  // The names are easily confused: bgmOn belongs to the music switch and musicOn to the sound
  // switch.
  ShowSwitch(*btn_music, record.bgmOn);
  ShowSwitch(*btn_sound, record.musicOn);
  ShowSwitch(*btn_shake, record.shakeOn);
  ShowSwitch(*btn_raise, record.RaiseOn);
  // Set silently so that showing the stored language does not run OnChangeLanguage. Any language
  // but English, Null included, shows as Chinese.
  btn_language->SetValueSilently(record.GameLanguage == LanguageEnum::English ? kEnglishOption : kChineseOption);
}

void UI_SettingPanel::OnMusicButtonDown() {
  Medium().SettingBgm();
  UpdateSetting();
}

void UI_SettingPanel::OnSoundButtonDown() {
  Medium().SettingMusic();
  UpdateSetting();
}

void UI_SettingPanel::OnShakeButtonDown() {
  Record().shakeOn = !Record().shakeOn;
  UpdateSetting();
}

void UI_SettingPanel::OnRaiseButtonDown() {
  Record().RaiseOn = !Record().RaiseOn;
  UpdateSetting();
}

void UI_SettingPanel::OnChangeLanguage(int value) {
  using enum LanguageEnum;
  // Stored before the refresh and the broadcast, so that whoever reads the record in response
  // finds the new language. An index beyond the two options stores Null.
  Record().GameLanguage = value == kChineseOption ? Chinese : value == kEnglishOption ? English : Null;
  RefreshContent();
  EventCenter::Broadcast(eEventTypeEnum::MainSetLanguage);
}

}  // namespace game
