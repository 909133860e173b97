#pragma once

#include "core/framework/Panel.h"

namespace engine {
class AudioSource;
class Camera;
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class BattleBanners;
class BattleCamera;
class BattleRoad;
class Player;
class WeaponButtons;

/// The panel that drives one battle: it sets the scene up, turns the finger into fire and movement, and hands over to
/// the end panel at the exit door or to the death panel. While another panel covers it, the game's time stands still.
/// The road, the camera, the banners, the floating marks and the weapon buttons are components of their own.
class UI_BattlePanel final : public Panel, public PressHandler, public DragHandler {
 public:
  /// Absent outside a battle.
  static inline Ref<UI_BattlePanel> Instance;

  /// How fast the ground, and whatever lies on it, comes towards the player.
  float SceneSpeed = 0;
  bool IsSceneMoving = false;

  UI_BattlePanel() : Panel("BattlePanel") {}

  /// With false, the finger is ignored.
  void HidePanel(bool state);
  /// One step of a drag, to that point of the screen.
  void MoveControl(Vec2 touchPosition);
  /// Slows time while the finger is lifted, if the player has that setting on.
  void SlowDown();
  /// Spends the air strike.
  void Skill();

  /// Clears the road after a win, for another level in the same scene.
  void NextLevel();
  /// Sets that level up, with a new fighter and without waiting for the camera.
  void Init(int level);

  void Describe(Fields& fields) override;
  void Created() override;
  void Destroyed() override { StopEngine(); }
  void OnEnter() override;
  void OnPause() override;
  void OnResume() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override { lastTouchPosition = event.position; }
  void OnDrag(const PointerEvent& event) override { MoveControl(event.position); }

 private:
  // Set-up.
  void Init();
  /// These two once; the others for each level.
  void InitA_GETQuote();
  void InitB_REGISTEREvent();
  void InitC_TEXTContent();
  void InitD_POSITION();
  /// Also picks the vehicle, if the level lends one.
  void InitE_TERRAINSpeed();
  void InitF_OTHER();
  void InitG_ANIMATION(int levelTime);
  void LoadNormalBattleScene();
  void LoadSpecialBattleScene();
  void LoadFighter(const Template& prefab);
  Routine Guide();

  // The level's end.
  void LevelWin();
  void WalkIntoDoor();
  /// Ends the waves, and the blood moon with them.
  static void LevelOver();
  Routine WaitDoorToMedium();
  void PlayerDie();
  void Revive();
  void StopScroll();
  void StopEngine();

  // The finger and the buttons.
  void KeepOnScreen();
  Routine NoInput();
  void EndSlowDown();
  /// Takes away the buttons, and the tint and hints of a slow motion that has lasted to the battle's end.
  void ClearForEndPanel();
  void LiftCover();
  void FadeHints(float alpha, float seconds, bool realTime);
  /// The box counter makes way for the weapon panel.
  void ShowWeaponPanel(bool show);
  void SetSkillCount(int count);
  void AddBoxNum();

  Ref<Camera> limitCamera;
  Ref<BattleRoad> road;
  Ref<BattleCamera> view;
  Ref<BattleBanners> banners;
  Ref<WeaponButtons> go_weaponPanel;

  Template prefab_player, prefab_car;
  Ref<Node> go_player;
  Ref<Player> currentPlayer;
  bool isCar = false;
  eCarType _carType = eCarType::None;
  Ref<AudioSource> _carAudio;

  Ref<Slider> progressSlider;
  Ref<Text> text_currentLevel, text_nextLevel;
  Tween tween_levelProgress;
  /// The time scale when another panel covered this one.
  float oldTimescale = 0;

  /// The part of the screen that the fighter can be dragged in: its left, right, upper and lower bound.
  float 玩家左方移动限制 = 0.1f;
  float 玩家右方移动限制 = 0.9f;
  float 玩家上方移动限制 = 0.9f;
  float 玩家下方移动限制 = 0.1f;
  Vec2 lastTouchPosition{0};
  RoutineHandle _noInputCoroutine;

  /// The slow motion's tint and hints.
  Ref<Image> CoverImage;
  Ref<CanvasGroup> GuideHint, WeaponHint;
  Ref<Text> text_GuideText, text_WeaponGuideText;
  /// From the start of the slow motion until its tint has faded.
  bool _isCoverShown = false;

  Ref<Node> go_skillPanel, btn_skill1;
  Ref<Text> text_skillNum1;
  int _skillCount = 0;

  Ref<Node> go_boxGet, img_Have;
  Ref<Text> text_BoxNum;
  int boxNum = 0;
};

}  // namespace game
