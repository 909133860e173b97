#pragma once

#include "core/framework/Panel.h"
#include "engine/ui/Dropdown.h"

namespace game {

/// The settings tab: switches for music, sound, vibration and slow motion, and the choice of language. They change the
/// player's record at once.
class UI_SettingPanel final : public Panel {
 public:
  UI_SettingPanel() : Panel("SettingPanel") {}

  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnter() override;

 private:
  void SetContent() override;
  void UpdateSetting();
  void OnMusicButtonDown();
  void OnSoundButtonDown();
  void OnShakeButtonDown();
  void OnRaiseButtonDown();
  void OnChangeLanguage(int value);

  /// Each has two children: its look when on, and when off.
  Ref<Node> btn_music, btn_sound, btn_shake, btn_raise;
  Ref<Dropdown> btn_language;
  Ref<Text> text_title, text_music, text_sound, text_shake, text_raise, text_setLanguage;
};

}  // namespace game
