/*
 * Changes the settings by tapping their controls and looks for the effect in the save, on the
 * panels and after a relaunch. OpenSettings starts from the main panel, so it serves after a first
 * launch and after a relaunch alike.
 */
#include "core/manager/Manager_Medium.h"
#include "support/GameTest.h"

namespace game {
namespace {

class SettingsTest : public support::GameTest {
 protected:
  void OpenSettings() { Do({"until UIMainPanel 5", "wait 1", "tap _tog_Setting", "wait 0.3"}); }
};

TEST_F(SettingsTest, EachSwitchFlipsItsOwnSettingWhichOutlastsARelaunch) {
  const std::pair<std::string, const char*> switches[] = {
      {"btn_music", "bgmOn"}, {"btn_sound", "musicOn"}, {"btn_shake", "shakeOn"}, {"btn_raise", "RaiseOn"}};
  LaunchToMenu({.save = R"({"bgmOn": true, "musicOn": true, "shakeOn": true, "RaiseOn": true})"});
  OpenSettings();
  for (const auto& [control, setting] : switches) {
    // The whole save is compared with a copy in which one value differs, so a switch that also
    // changed another setting would fail.
    support::Json expected = Save();
    expected[setting] = false;
    EXPECT_TRUE(Sees(control + "/On"));
    Do("tap " + control);
    EXPECT_EQ(Save(), expected);
  }

  Relaunch();
  OpenSettings();
  for (const auto& [control, setting] : switches) {
    EXPECT_TRUE(Sees(control + "/Off") && !Sees(control + "/On")) << control;
    // The relaunch found the switches off, and this tap turns each on again.
    Do("tap " + control);
    EXPECT_EQ(Save()[setting], true);
  }
}

TEST_F(SettingsTest, ANewLanguageReachesThisPanelAndTheMainOneAtOnceAndTheTopBarLater) {
  const auto noticeCaption = [this] {
    ShowNotice("!");
    Do("wait 0.2");
    return TextOf("cg_noticepanel/text_notice");
  };
  LaunchToMenu();
  OpenSettings();
  EXPECT_EQ(TextOf("btn_language"), "English");
  Do({"tap btn_language", "wait 0.3", "tap Option0", "wait 0.3"});
  EXPECT_EQ(Record().GameLanguage, LanguageEnum::Chinese);
  EXPECT_EQ(TextOf("UISettingPanel/text_title"), "设置");
  EXPECT_EQ(TextOf("UIMainPanel/text_Setting"), "设置");
  Do({"tap _tog_Stage", "wait 0.3"});
  EXPECT_EQ(TextOf("Btn_start"), "开始战斗");
  // The caption of a notice keeps the old language until the relaunch, while both panels have
  // already changed.
  EXPECT_EQ(noticeCaption(), "Notice");

  Relaunch();
  OpenSettings();
  EXPECT_EQ(TextOf("btn_language"), "简体中文");
  EXPECT_EQ(noticeCaption(), "提示");
}

}  // namespace
}  // namespace game
