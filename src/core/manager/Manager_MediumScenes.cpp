// The way from the menu to a battle and back. The manager outlives the scenes, so its routines run on across loads.
#include "core/framework/Manager_UI.h"
#include "core/manager/Formulas.h"
#include "core/manager/Manager_Medium.h"
#include "core/manager/RoadScroll.h"
#include "engine/render/Lights.h"
#include "services/AttributionManager.h"

namespace game {
namespace {

// Sections count from 1 and scenes from 0, and the scenes repeat: with 4 of them, section 4 uses
// scene 3 and section 5 uses scene 0 again.
int SceneNumber(int section) { return (section - 1) % Config().SceneCount; }

}  // namespace

std::string Manager_Medium::SceneOfSection(int section) const {
  return "BattleScene" + std::to_string(SceneNumber(section));
}

// Only starts the loading and returns before the scene is there. `isLoadMain` chooses between
// entering the battle and showing its scene behind the menu.
void Manager_Medium::LoadBattleScene(bool isLoadMain, int stage) {
  if (std::erase(stageAllBuff, BuffType::DownSpeed) > 0) buff_downspeedCoe = 1;
  StageDiff = &data->GetStageDiff(currentSelectLevel);

  // kSelectedStage means that the level already chosen is kept.
  if (stage != kSelectedStage) currentSelectLevel = stage;
  _gamestarttime = Time::Local();
  AttributionManager::Instance()->AttributionEvent("stage_start", {{"id", std::to_string(currentSelectLevel)}});
  const int section = formulas::SectionOf(currentSelectLevel, Config().LvCountInSection);
  // Set before the routine starts, as SetBattleSceneLightFog looks up the fog by it after the
  // load.
  sceneIndex = SceneNumber(section);
  StartRoutine(isLoadMain ? EnterBattle(SceneOfSection(section)) : ShowBehindMenu(SceneOfSection(section)));
}

// The name is taken by value because the routine outlives the call, and a reference to the
// caller's temporary would dangle after the first wait.
Routine Manager_Medium::EnterBattle(std::string sceneName) {
  // The music changes only on the way in from outside a battle, so going from one battle to the
  // next does not cut it again.
  if (!currentSceneIsBattle) audios->CuttingBgm(Manager_Audio::kBattleMusic);
  currentSceneIsBattle = true;
  lastSceneIsBattle = true;
  co_await Scenes::Current().Load(sceneName);
  currentStageBoxLvList.clear();
  SetBattleSceneLightFog();
  MainInBattleScene->Clone(kZero, kNoRotation);
  Manager_UI::Instance()->LoadBattleSceneUI();
}

Routine Manager_Medium::EnterMenu(bool fromBattle) {
  co_await Scenes::Current().Load("StartScene");
  // Selects the record's stage and starts a routine of its own, so the menu's UI does not wait for
  // the scene behind it.
  LoadBattleScene(false, Record().stage);
  if (fromBattle) {
    audios->CuttingBgm(Manager_Audio::kMenuMusic);
    IsShowNextStage = true;
  }
  Manager_UI::Instance()->LoadMainSceneUI();
}

Routine Manager_Medium::LoadAnotherBattleScene(std::string newSceneName) {
  if (!_battleSceneName.empty()) co_await Scenes::Current().Unload(_battleSceneName);
  co_await ShowBehindMenu(newSceneName);
}

// Loads additively, so the menu scene stays. The road starts only after the wait, because Unend
// finds its pieces by name and ends at once if they are absent. The fade comes last, when there is
// something to see.
Routine Manager_Medium::ShowBehindMenu(std::string sceneName) {
  _battleSceneName = sceneName;
  co_await Scenes::Current().Load(sceneName, Scenes::Mode::Additive);
  // By name, so that the scroll of a road that has gone does not linger in its long wait.
  RestartRoutine("Unend", Unend(kMenuFinalTime, kSceneLength));
  EventCenter::Broadcast(eEventTypeEnum::BlackFadeOut);
}

void Manager_Medium::SetBattleSceneLightFog() const {
  const std::vector<SceneLightFogData>* looks = data->TryGetSceneFogData(sceneIndex);
  // With no look for this scene the fog stays as it was.
  if (!looks || looks->empty()) return;
  const SceneLightFogData& look = Chance().Pick(*looks);
  Atmosphere::Main()->fogColor = {look.FogRed, look.FogGreen, look.FogBlue, 1};
}

}  // namespace game
