// Start-up and quit, the daily refresh, texts and settings.
#include "core/manager/Manager_Medium.h"

#include <algorithm>
#include <limits>

#include "core/framework/Manager_UI.h"
#include "core/manager/SectionPrize.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "platform/Device.h"
#include "platform/outside/SocialSdk.h"
#include "services/AttributionManager.h"

namespace game {
namespace {

/// Remembers a button's size at rest, which a press in the middle of another press could not tell.
struct RestScale final : Component {
  // The size at rest, kept unchanged while a press is running.
  Vec3 scale{1};
  Tween press;
};

}  // namespace

REGISTER_COMPONENT(Manager_Medium);

void Manager_Medium::Describe(Fields& fields) { BIND(fields, data, save, audios, MainInBattleScene); }

void Manager_Medium::Created() {
  // Comes first because Record() and Medium() reach the manager through Instance. The tables and
  // the save are then loaded before GetAllData, which reads both.
  Instance = this;
  node->KeepAcrossScenes();
  data->Load();
  save->Load();
  audios->Load();
  GetAllData();
  OldUserLoad();
  Refesh_Dial_Ernie_Reward();
  World::Current().targetFrameRate = 60;
  tween::Reserve(2000, 150);
  Listen(eEventTypeEnum::ZombieDie, &Manager_Medium::ZombieDie);
  save->quitting.Add(this, &Manager_Medium::SettleUp);
  // Comes last, so that the steps above can still log.
  logging::SetEnabled(false);
}

void Manager_Medium::Start() {
  InitSDK();
  StartRoutine(EnterFirstScene());
}

Routine Manager_Medium::EnterFirstScene() {
  // With EnterGame unset the menu is skipped and a battle starts at the record's stage. The stage
  // and its row are set before the scene loads.
  if (Record().EnterGame) {
    co_await EnterMenu(/*fromBattle=*/false);
  } else {
    currentSelectLevel = Record().stage;
    SelectLevelData = &data->GetLevelConfig(currentSelectLevel);
    LoadBattleScene(true, kSelectedStage);
  }
  // On the menu path this waits until EnterMenu has finished; on the battle path it follows as
  // soon as LoadBattleScene returns.
  AttributionManager::Instance()->EventNoPram("open");
}

void Manager_Medium::SettleUp() {
  // Open panels settle first; the code below covers only the stretch in which no panel holds the
  // section's gun.
  Manager_UI::Instance()->SettleUp();
  // From the win to the end of the reward flight, the section's gun has no panel to answer for it.
  if (!lastSceneIsBattle || !IsStageRewardDue()) return;
  if (const BagItemPtr gun = MakeSectionGun()) save->AddEquipToBag(gun);
}

void Manager_Medium::InitSDK() {
  auto& social = Service<platform::SocialSdk>();
  if (social.IsInitialized()) return social.ActivateApp();
  // The callback may run after this function has returned: the captured reference stands for the
  // service itself, not for a local.
  social.Init([&social] { social.ActivateApp(); });
}

void Manager_Medium::GetAllData() {
  PlayerInformation& record = Record();
  // Lifts a negative balance to zero. The record stores "on" while the audio takes "mute", hence
  // the negations below.
  record.money = std::max(record.money, 0);
  audios->MuteBgm(!record.bgmOn);
  audios->MuteMusic(!record.musicOn);
  CheckWeaponLimit();
}

void Manager_Medium::CheckWeaponLimit() {
  weaponLimits.clear();
  for (const WeaponData* weapon : data->List_Weapon) {
    // A weapon whose OpenLevel equals the stage already counts as unlocked. The list is built at
    // launch and does not grow as stages are won.
    if (weapon->OpenLevel <= Record().stage) weaponLimits.push_back(weapon->Type);
  }
}

void Manager_Medium::OldUserLoad() {
  // Only a record without a language takes the device's; one that is already set is kept.
  if (Record().GameLanguage == LanguageEnum::Null) GetSystemLanguage();
}

void Manager_Medium::GetSystemLanguage() { Record().GameLanguage = DeviceLanguage(); }

LanguageEnum Manager_Medium::DeviceLanguage() {
  using enum platform::SystemLanguage;
  const platform::SystemLanguage language = Service<platform::Device>().Language();
  const bool chinese = language == Chinese || language == ChineseSimplified;
  return chinese ? LanguageEnum::Chinese : LanguageEnum::English;
}

void Manager_Medium::Refesh_Dial_Ernie_Reward() {
  PlayerInformation& record = Record();
  // Read once, so the date compared and the date stored agree even if midnight passes in between.
  const LastDate today = LastDate::Today();
  // Today's is left as it is, with whatever a later version keeps in it.
  if (record.lastRefeshDayRewardDate == today) return;
  record.lastRefeshDayRewardDate = today;

  record.dialRewardTypes.clear();
  record.dialRewardNums.clear();
  record.dialNum = 0;
  for (int slot = 0; slot < kDialPrizeCount; ++slot) {
    // Each slot draws from the whole table, so one prize can fill several slots. The two lists run
    // in parallel: the same index gives a slot's type and its amount.
    const DialData& prize = Chance().Pick(data->dialDatas);
    record.dialRewardTypes.push_back(prize.Type);
    record.dialRewardNums.push_back(Chance().Range(prize.MinNum, prize.MaxNum + 1));
  }
  record.ernieNum = 0;
  // Sets the list to exactly kErnieCardCount entries, all false, whatever its former length.
  record.ernieStates.assign(kErnieCardCount, false);
  record.hasGetFirstFreeDial = record.hasGetFirstTimeLimit = false;
  record.hasGetFirstFreeBox = record.hasGetFirstFreeRandom = false;
}

const std::string& Manager_Medium::NeedShowString(const LanguageData& language) const {
  return language.In(save->playerInformation.GameLanguage);
}

const std::string& Manager_Medium::GetPublicContent(int index) const {
  return NeedShowString(*data->TextGroup("Public").at(index));
}

void Manager_Medium::Vibrate(std::int64_t virbrateTime) const {
  if (!save->playerInformation.shakeOn) return;
  // The device counts in an int; nothing the game asks for comes near its end.
  constexpr std::int64_t kLongest = std::numeric_limits<int>::max();
  // A negative time becomes 0, and the clamp comes before the cast, so the narrowing cannot change
  // the value.
  Service<platform::Device>().Vibrate(static_cast<int>(std::clamp<std::int64_t>(virbrateTime, 0, kLongest)));
}

void Manager_Medium::SettingBgm() {
  Record().bgmOn = !Record().bgmOn;
  audios->MuteBgm(!Record().bgmOn);
}

void Manager_Medium::SettingMusic() {
  Record().musicOn = !Record().musicOn;
  audios->MuteMusic(!Record().musicOn);
}

void Manager_Medium::PlayButtonAnimation(AnyNode button) {
  constexpr float kSqueeze = 0.9f;
  constexpr float kSeconds = 0.05f;
  const Ref<RestScale> rest = button->GetOrAdd<RestScale>();
  // The size is read only while no press is running. A second press at scale 0.95 would otherwise
  // take that for the size at rest, squeeze to 0.855 and return to 0.95, so quick presses would
  // shrink the button for good.
  if (!rest->press.IsAlive()) rest->scale = button->LocalScale();
  // Has to follow the check above, since killing the running press would make the button look at
  // rest. The new sequence starts from the current size, goes to nine tenths of the rest size and
  // back, in 0.1 seconds altogether.
  tween::Kill(*button);
  rest->press = Sequence(*button)
                    .Append(tween::Scale(button, rest->scale * kSqueeze, kSeconds))
                    .Append(tween::Scale(button, rest->scale, kSeconds));
}

}  // namespace game
