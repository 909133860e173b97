#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/Manager_Data.h"
#include "core/framework/Behaviour.h"
#include "core/framework/Manager_Audio.h"
#include "core/save/Manager_Save.h"

namespace game {

/// The game's central manager, alive for the whole run. It starts the game, owns the tables, the save and the sound,
/// applies the rules that more than one screen relies on, changes the scenes, and carries what the battle and the menus
/// hand to each other. Each group of operations below has a .cpp file of its own.
class Manager_Medium final : public Behaviour {
 public:
  static inline Ref<Manager_Medium> Instance;

  Ref<Manager_Data> data;
  Ref<Manager_Save> save;
  Ref<Manager_Audio> audios;

  // Start-up, texts and settings.

  /// The row's text in the game's language.
  const std::string& NeedShowString(const LanguageData& language) const;
  const std::string& GetPublicContent(int index) const;
  /// For so many milliseconds, and only with the setting on.
  void Vibrate(std::int64_t virbrateTime) const;
  /// Flip the switches for the music and for the effects.
  void SettingBgm();
  void SettingMusic();
  /// The little squeeze of a pressed button.
  static void PlayButtonAnimation(AnyNode button);
  /// Chooses the game's language by the device's.
  void GetSystemLanguage();
  /// The language of the device: Chinese for Chinese or simplified Chinese, English for any other.
  static LanguageEnum DeviceLanguage();
  /// On a new day: new prizes on the wheel, a fresh slot grid, and the day's free offers back.
  void Refesh_Dial_Ernie_Reward();

  // Currencies and upgrades. A negative amount spends; with `show`, a gain flies from `pos` to the top bar.

  void AddGold(int gold, Vec3 pos = kZero, bool show = false);
  void AddMoney(int money, Vec3 pos = kZero, bool show = false);
  int GetUpgradePowerMoney(int lv) const;
  int GetUpgradeMoneyMoney(int lv) const;
  int GetUpgradeCritsMoney(int lv) const;
  bool CanUpgradePowerlv() const;
  bool CanUpgradeMoneylv() const;
  bool CanUpgradeCritslv() const;
  void UpgradePowerlv();
  void UpgradeMoneylv();
  void UpgradeCritslv();

  // Rules.

  /// Sets the experience for a kill in the battle that is being set up; after GetMaxZombieNum.
  void GetCurrentLevelExp();
  /// One kill's worth.
  void AddExp() { AddExp(currentSelectLevelExp); }
  void AddExp(float value);
  /// What one kill adds towards the next drop box.
  float GetRandomScore() const;
  void RandomGetScore();
  /// The damage of one pellet, with every modifier.
  float GetDamage(int damage, int lv, int costGold, int propPrice, float propAddtive, int num, bool isUav) const;
  /// In percent.
  float GetPlayerCurrentCrit() const;
  float GetCritDamage() const;
  /// What the player's level of that talent multiplies its stat by; 1 for a talent that has no row.
  float TalentFactor(TalentType talent) const;
  void AddLevelMoney(int money);
  int GetLevelEndMoney() const { return stageRewardMoney; }
  int GetLevelEndGold() const { return stageRewardGold; }
  /// The strength that is shown for a gun.
  static int GetZhanDouLi(int kdps, int lv, int cost, int price);
  float GetDiffculty();
  void ChangeDiffculty(bool isAdd);
  void RemoveBuff(BuffType type);
  void ResetStageBuff();
  /// Stage 0 means the selected one.
  bool IsEliteKilled(int stage) const;
  void NextStage();
  static int GetPower(int KDPS, int lv, int order);
  static int GetPrice(int lv, int order);
  int GetPlayerBaseHp() const;
  bool IsBloodLevel() const;

  // Rules that ask the running battle, or act on it.

  void GetMaxZombieNum();
  void ResetBoxRate();
  int GetZombieMoney(eZombieType type) const;
  static int GetCurrentLevelEndGold(bool isWin);
  void AddBuff(BuffType type);
  /// Leaves the battle for the menu.
  void LoadMainScene();

  // Scene flow.

  static constexpr int kSelectedStage = -1;
  /// With `isLoadMain` a battle begins; without, the stage's road is shown behind the menu.
  void LoadBattleScene(bool isLoadMain, int stage);
  /// Replaces the road behind the menu. The caller starts the routine.
  Routine LoadAnotherBattleScene(std::string newSceneName);
  void SetBattleSceneLightFog() const;
  /// The battle scene of a section, counted from 1.
  std::string SceneOfSection(int section) const;

  // What the battle and the menus hand to each other.

  /// The stage that is played, or shown behind the menu.
  int currentSelectLevel = 0;
  /// The stage just started if it was the highest unlocked one, else -1.
  int lastSelectLevel = 0;
  const LevelConfig* SelectLevelData = nullptr;
  const StageDiffcultyData* StageDiff = nullptr;
  /// When the last battle scene began to load.
  DateTime _gamestarttime;
  int sceneIndex = -1;
  bool currentSceneIsBattle = false;
  /// The menu was entered from a battle, whose rewards have yet to fly.
  bool lastSceneIsBattle = false;
  bool IsShowNextStage = false;

  bool levelWin = false;
  /// No revive is pending.
  bool giveup = true;
  float levelProgress = 0;
  int WinCombo = 0;
  bool Continuous = false;
  /// The level of each drop box collected, and the items that came out of them.
  std::vector<int> currentStageBoxLvList;
  std::vector<BagItemPtr> stageAllBoxDataList;
  int stageRewardMoney = 0;
  int stageRewardGold = 0;
  /// The soldier's hit points; 0 for full.
  int player_hp = 0;

  std::vector<BuffType> stageAllBuff;
  /// The buffs' sums, 0 without any.
  float buff_damageCoe = 0;
  float buff_moneyCoe = 0;
  float buff_critCoe = 0;
  float buff_hpmaxCoe = 0;
  /// A factor on the soldier's speed.
  float buff_downspeedCoe = 1;
  BuffType ReceiveBuffType = BuffType::Null;
  float MoneyTalent = 1;

  /// A drop box is flying to the counter.
  bool IsGetBoxSlow = false;
  bool IsSlowDown = false;
  /// The chance that a kill drops a box: 1 while the box score is full, else 0.
  float RandomRate = 0;
  int maxZombieNum = 0;
  float currentSelectLevelExp = 0;
  int currentLevelKillNum = 0;

  /// The next box opening: paid for in the store, a normal box and not a super one, how many, and the price of another.
  bool isStoreBox = true;
  bool isADNBox = true;
  int boxnum = 1;
  int boxAgainPrice = 0;
  /// The hints after an early defeat are due.
  bool isFirst3Die = false;
  bool CanShowSuperGift = false;
  /// The tutorial step that pushing its panel opens.
  const NoviceGuideData* CurrentGuideData = nullptr;
  /// The kinds of weapon that were unlocked at launch.
  std::vector<WeaponEnum> weaponLimits;

  void Describe(Fields& fields) override;
  void Created() override;
  void Start() override;

 private:
  void GetAllData();
  void CheckWeaponLimit();
  void OldUserLoad();
  static void InitSDK();
  Routine EnterFirstScene();
  /// At a quit, hands over what the player has won but not yet received.
  void SettleUp();

  void Upgrade(int& level, int price, eEventTypeEnum done);
  void ZombieDie(eZombieType type, Vec3 pos);
  /// Null for a buff that has no sum.
  float* BuffSum(BuffType type);
  const BuffData& Buff(BuffType type) const;

  Routine EnterBattle(std::string sceneName);
  /// Shows the menu, with the road of the highest stage behind it.
  Routine EnterMenu(bool fromBattle);
  Routine ShowBehindMenu(std::string sceneName);

  /// Cloned into every scene that a battle is fought in.
  Template MainInBattleScene;
  /// Of the scene behind the menu, or empty.
  std::string _battleSceneName;
};

// What nearly all of the game's code needs of the manager.
inline Manager_Medium& Medium() { return *Manager_Medium::Instance; }
inline PlayerInformation& Record() { return Medium().save->playerInformation; }
inline const Manager_Data& Tables() { return *Medium().data; }
inline const Configuration& Config() { return Tables().Config; }
inline Manager_Audio& Sound() { return *Medium().audios; }

/// The positions of the texts that several panels share; see GetPublicContent.
namespace public_text {
inline constexpr int kNotEnoughMoney = 0;
inline constexpr int kNotEnoughGold = 1;
inline constexpr int kAlreadySigned = 2;
inline constexpr int kNoTalentLeft = 3;
inline constexpr int kNothingToTake = 5;
inline constexpr int kNoVideo = 6;
inline constexpr int kEquipHint = 10;
inline constexpr int kTalentHint = 11;
/// The save: it failed; it could not be read, and is kept at {0}; it was repaired, and the original is kept at {0}; it
/// could not be read, and is kept at {0}, and the device's earlier identifier at {1}.
inline constexpr int kNotSaved = 12;
inline constexpr int kUnreadableSave = 13;
inline constexpr int kRepairedSave = 14;
inline constexpr int kUnreadableSaveAndIdentifier = 15;
}  // namespace public_text

}  // namespace game
