// The set-up of a battle, and its first seconds.
#include "battle/flow/UI_BattlePanel.h"

#include "battle/flow/BattleBanners.h"
#include "battle/flow/BattleCamera.h"
#include "battle/flow/BattleRoad.h"
#include "battle/flow/BattleTexts.h"
#include "battle/flow/WaveManager.h"
#include "battle/flow/WeaponButtons.h"
#include "battle/player/Player.h"
#include "core/manager/Manager_Medium.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "services/LogServerManager.h"

namespace game {
namespace {

struct Ride {
  eCarType type;
  /// As a multiple of the walking pace.
  float pace;
};
/// Vehicle levels lend these in turn.
constexpr Ride kRides[] = {{eCarType::Grenade, 2}, {eCarType::Dozer, 5}};
// Serves every level on foot, and also a drive level whose turn has no entry in kRides.
constexpr Ride kWalkingPace{eCarType::None, 1};

constexpr std::string_view kCarSound = "CarEngine";
constexpr float kFighterBehindCamera = 4;
/// The fighter works out his real maximum himself.
constexpr int kProvisionalMaxHp = 2;
/// About what the door needs to arrive after the last wave.
constexpr int kDoorSeconds = 7;
constexpr float kStageBannerDelay = 0.5f;

// Each call uses up a turn in the player's record, so a level's set-up may call it only once. With
// a CarCount of 3, a CarIndex of 0, 1, 2 and 3 gives Grenade, Dozer, walking pace without a
// vehicle, and Grenade again. CarCount must not be 0.
Ride NextRide() {
  const auto turn = static_cast<std::size_t>(Record().CarIndex++ % Config().CarCount);
  return turn < std::size(kRides) ? kRides[turn] : kWalkingPace;
}

}  // namespace

REGISTER_COMPONENT(UI_BattlePanel);

void UI_BattlePanel::Describe(Fields& fields) {
  BIND(fields, road, view, banners, go_weaponPanel, prefab_player, prefab_car);
  BIND(fields, progressSlider, text_currentLevel, text_nextLevel);
  BIND(fields, 玩家左方移动限制, 玩家右方移动限制, 玩家上方移动限制, 玩家下方移动限制);
  BIND(fields, CoverImage, GuideHint, WeaponHint, text_GuideText, text_WeaponGuideText);
  BIND(fields, go_skillPanel, btn_skill1, text_skillNum1, go_boxGet, img_Have, text_BoxNum);
}

void UI_BattlePanel::Created() {
  Instance = this;
  InitA_GETQuote();
  InitB_REGISTEREvent();
}

// Not in Start: the frame that pushes the panel is drawn too, and would show the road without gate or fighter.
void UI_BattlePanel::OnEnter() {
  Panel::OnEnter();
  Init();
}

void UI_BattlePanel::Init() {
  // Comes first, because the weapon panel, the pace, the choice of prefab and the fighter's own
  // set-up branch on it.
  isCar = Medium().SelectLevelData->Kind() == eLevelType::Drive;
  InitC_TEXTContent();
  InitD_POSITION();
  InitE_TERRAINSpeed();
  InitF_OTHER();
  // Needs InitE_TERRAINSpeed before it, since the fighter is initialised with the _carType picked
  // there.
  isCar ? LoadSpecialBattleScene() : LoadNormalBattleScene();
  road->StartScroll();
  IsSceneMoving = true;

  const int levelTime = WaveManager::Instance()->BattleStart();
  Medium().GetMaxZombieNum();
  Medium().GetCurrentLevelExp();
  InitG_ANIMATION(levelTime);
}

void UI_BattlePanel::Init(int level) {
  Medium().currentSelectLevel = level;
  Medium().SelectLevelData = &Tables().GetLevelConfig(level);
  // Must precede Init, which may start a new loop and overwrite _carAudio; the old one could then
  // no longer be stopped.
  StopEngine();
  // Gone at once rather than later, so that LoadFighter finds go_player empty and clones the
  // prefab that suits the new level.
  go_player->DestroyNow();
  Init();
  // Undoes the HidePanel(false) of InitF_OTHER straight away.
  HidePanel(true);
}

void UI_BattlePanel::InitA_GETQuote() { limitCamera = Camera::Main(); }

void UI_BattlePanel::InitB_REGISTEREvent() {
  Listen(eEventTypeEnum::PlayerDie, &UI_BattlePanel::PlayerDie);
  Listen(eEventTypeEnum::LevelWin, &UI_BattlePanel::LevelWin);
  Listen(eEventTypeEnum::AddBoxNum, &UI_BattlePanel::AddBoxNum);
  OnPress(btn_skill1, &UI_BattlePanel::Skill);
}

void UI_BattlePanel::InitC_TEXTContent() {
  text_GuideText->SetText(Line(battle_text::kHoldToFire));
  text_WeaponGuideText->SetText(Line(battle_text::kTapToSwitch));
  GuideHint->alpha = WeaponHint->alpha = 0;
  // Boxes from the level before still count here, as boxNum is not reset. A count of 0 is shown as
  // an empty text.
  text_BoxNum->SetText(boxNum > 0 ? std::to_string(boxNum) : "");
  text_currentLevel->SetText(std::to_string(Medium().currentSelectLevel));
  text_nextLevel->SetText(std::to_string(Medium().currentSelectLevel + 1));

  // The slow motion brings the weapon panel up, so it stays only for a player who does without.
  go_weaponPanel->node->SetActive(!isCar && !Record().RaiseOn);
  btn_skill1->SetActive(true);
  // One strike per level, however high the talent is. An unspent one is not added to the next
  // level's.
  SetSkillCount(Record().TalentLevel(TalentType::AirSupport) > 0 ? 1 : 0);
}

void UI_BattlePanel::InitD_POSITION() {
  view->Reset();
  // The camera's z is read only after the view's reset, so the road is laid out from where the
  // camera then stands.
  road->Reset(limitCamera->node->Position().z);
}

void UI_BattlePanel::InitE_TERRAINSpeed() {
  const Ride ride = isCar ? NextRide() : kWalkingPace;
  WaveManager::Instance()->SceenSpeed = ride.pace;
  SceneSpeed = road->SetPace(ride.pace);
  _carType = ride.type;
}

void UI_BattlePanel::InitF_OTHER() {
  HidePanel(false);
  // LevelWin returns early while this is set, so a second level in the same scene could not be won
  // without clearing it.
  Medium().levelWin = false;
  progressSlider->SetValue(0);
}

void UI_BattlePanel::LoadNormalBattleScene() {
  LoadFighter(prefab_player);
  go_weaponPanel->Load();
}

void UI_BattlePanel::LoadSpecialBattleScene() {
  LoadFighter(prefab_car);
  _carAudio = Sound().PlayLoop(kCarSound);
}

void UI_BattlePanel::LoadFighter(const Template& prefab) {
  const float cameraZ = limitCamera->node->Position().z;
  if (!go_player) go_player = prefab->Clone();
  currentPlayer = go_player->Get<Player>();
  // With the camera at z 10 the fighter starts at z 6, in the middle of the road.
  go_player->SetPosition({0, 0, cameraZ - kFighterBehindCamera});
  currentPlayer->Init(cameraZ, kProvisionalMaxHp, isCar, _carType);
}

void UI_BattlePanel::InitG_ANIMATION(int levelTime) {
  road->LeaveDoor();
  // A levelTime of 60 fills the bar evenly over 67 seconds. A win before that kills the tween and
  // tops the bar up.
  tween_levelProgress = tween::SliderValue(progressSlider, 1, static_cast<float>(levelTime + kDoorSeconds)).Linear();
  view->GlideToPlay().OnComplete(this, [this] { HidePanel(true); });
  // The first press stops this wait through the handle; otherwise it ends in SlowDown.
  _noInputCoroutine = StartRoutine(NoInput());
  if (Record().EnterGame) {
    banners->ShowStage(kStageBannerDelay);
  } else {
    StartRoutine(Guide());
  }
}

Routine UI_BattlePanel::Guide() {
  LogServerManager::Instance->LogStringEvent("进入游戏");
  co_await banners->SayOpeningLines();
  // Set only after the lines are over: until then OnPointerUp returns early, so lifting the finger
  // neither stops the fire nor slows time.
  Record().EnterGame = true;
  banners->ShowStage(0);
}

}  // namespace game
