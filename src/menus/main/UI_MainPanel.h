#pragma once

#include <vector>

#include "core/framework/Panel.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class ScrollMove;

/// The menu's home, at the bottom of the panel stack and over the running road of the section in view. It has the stage
/// carousel and the start button, the five tabs, and the buttons of the daily offers. The stages, the tabs and the
/// offers each have a .cpp file of their own.
class UI_MainPanel final : public Panel {
 public:
  UI_MainPanel() : Panel("MainPanel") {}

  /// On top with the cover faded and the reward flight over, and not about to open anything by itself.
  bool IsAtRest() const;

  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnter() override;
  /// Goes on taking the pointer, so that the tabs can be reached under their panels.
  void OnPause() override {}
  void OnResume() override;

 private:
  static constexpr float kCoverSeconds = 0.3f;

  void Init();
  void SetContent() override;
  void BgImageFadeIn();
  void BgImageFadeOut();

  // The stages.

  void InitStages();
  void SetStageInfo(const Ref<Node>& cell, int index) const;
  void ShineSelectStage(const Ref<Image>& image);
  void BattleStart();
  void OnScrollEnd();
  void MoveToLastStage();
  void MoveToNextStage();
  void MoveToSection(int section);
  /// Swaps the road behind the menu for that of `_currentStage`, under the cover.
  Routine LoadAnotherScene();

  // The tabs.

  void InitTabs();
  void OnBottumTogChange(Toggle& tog, bool value, UIPanelType tp);
  void ResizeTab(Node& tab, bool open) const;
  /// Points at the tab that is worth a visit after that stage, if there is one.
  Routine ShowNewplayerGuide(int stage);
  /// After an early defeat, opens the equipment or the talents.
  void RandomShowPanel();
  Routine OpenHintedTab(Ref<Toggle> tab);

  // The offers.

  void InitOffers();
  void CheckRedPoint();
  void CheckNewPlayerGift(DateTime now);
  Routine WaitTimeDown();
  Routine waitToShowSuperGift();
  void ShowSuperGiftPanel();
  void SetSuperGiftEnable(bool isOpen);

  Ref<Text> text_Store, text_Weapon, text_Stage, text_Section, text_Skill, text_Setting, text_Play;
  Ref<Text> text_signin, text_ernie, text_dial, text_random, text_newplayergift, text_SuperGift;
  Ref<Text> text_timedown, text_currentStage, text_winCombo;
  /// The grounds of those two texts.
  Ref<Node> go_timedown, go_winCombo;
  /// The first three children of a tab are its ground, its icon and its caption.
  Ref<Toggle> _tog_Store, _tog_Weapon, _tog_Stage, _tog_Skill, _tog_Setting;
  Ref<Node> trans_siginin_redpoint, trans_ernie_redpoint, trans_dial_redpoint, trans_random_redpoint;
  Ref<Node> trans_store_redpoint, trans_newgift_redpoint;
  Ref<Node> Btn_start, Btn_nextStage, Btn_lastStage;
  Ref<Node> Btn_signin, Btn_ernie, Btn_dial, Btn_random, Btn_newplayergift, Btn_SuperGift;
  Ref<ScrollMove> StageScroll;
  /// All but the tab bar. While a tab's panel is open, `Backdrop` takes its place.
  Ref<CanvasGroup> Home;
  Ref<Node> Backdrop;
  /// The black cover. It stops the pointer unless it has faded away completely.
  Ref<Image> BlackBg;
  /// The hint on a tab.
  Ref<Image> img_cornor;
  std::vector<Color> SectionColor;
  Vec2 _togOnWidth{230, 0};
  Vec2 _togOffWidth{100, 0};
  Vec2 _togOnBgWidth{325, 208};
  Vec2 _togOffBgWidth{190, 208};

  /// The section in view, from 1.
  int _currentStage = 1;
  /// The selection frame that blinks.
  Ref<Image> _seletcImage;
  bool changingRoad_ = false;
  RoutineHandle loseHint_;
  RoutineHandle giftOffer_;
  RoutineHandle countdown_;
};

}  // namespace game
