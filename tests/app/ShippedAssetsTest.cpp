// Everything that ships loads, and everything that the game asks for by name or by position ships. A sound, a clip or a
// template that is not there is passed over in silence, so no scenario would notice a misspelt name.
#include <fstream>
#include <regex>
#include <set>

#include "battle/enemies/FSM_Base.h"
#include "core/data/DataChecks.h"
#include "core/framework/Manager_UI.h"
#include "core/framework/ResourceMananger.h"
#include "core/manager/Manager_Medium.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Model.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Templates.h"
#include "support/BattleTest.h"

namespace game {
namespace {

using Names = std::set<std::string>;

/// The lines of the files under those folders of the source tree, without the comments.
std::vector<std::string> LinesOf(std::initializer_list<const char*> folders) {
  const Names textFiles{".cpp", ".h", ".json"};
  std::vector<std::string> lines;
  for (const char* folder : folders) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(support::SourcePath(folder))) {
      if (!textFiles.contains(entry.path().extension())) continue;
      std::ifstream file(entry.path());
      // Without a "//", find gives npos and substr keeps the whole line.
      for (std::string line; std::getline(file, line);) lines.push_back(line.substr(0, line.find("//")));
    }
  }
  return lines;
}

/// What the pattern's group catches, in the lines that quote anything.
Names Catch(const std::vector<std::string>& lines, const std::string& pattern) {
  const std::regex expression(pattern);
  Names caught;
  for (const std::string& line : lines) {
    // This skip also holds for patterns that contain no quote themselves. The placeholder check
    // further down puts a quote in front of its texts for that reason.
    if (line.find('"') == std::string::npos) continue;
    for (std::sregex_iterator match(line.begin(), line.end(), expression), end; match != end; ++match) {
      // Group 1 is the result, so a pattern needs that group, and any helper group before it has
      // to be a non-capturing (?:...). The search runs line by line: a call whose name stands on
      // the next line is not caught.
      caught.insert((*match)[1]);
    }
  }
  return caught;
}

bool IsSound(const std::string& name) { return Sound().Dic_AudioClips.contains(name); }

bool IsAsset(const std::string& path) {
  // The path is tried as written first, then with each extension, because quoted names may leave
  // it out: "Sprites/a" passes if "Sprites/a.png" exists.
  return std::ranges::any_of(std::array{"", ".json", ".png", ".glb"},
                             [&](const char* extension) { return assets::Exists(path + extension); });
}

// The getter is a template argument and not a parameter, so each instance is a plain function that
// fits the function pointers in the table of kinds.
template <Template (ResourceMananger::*Get)(const std::string&) const>
bool IsRegistered(const std::string& name) {
  return static_cast<bool>((*ResourceMananger::Instance().*Get)(name));
}

class ShippedAssets : public support::BattleTest {
 protected:
  static std::vector<std::string> AllIn(const std::string& folder, std::string_view extension) {
    std::vector<std::string> paths = assets::FindAll(folder, extension);
    // An empty list is a failure here, since a renamed folder would otherwise give the callers'
    // loops nothing to do and let them pass.
    EXPECT_FALSE(paths.empty()) << folder;
    return paths;
  }
};

TEST_F(ShippedAssets, AllLoad) {
  // The loops below expect nothing of what they load, so a broken asset has to make itself known
  // from inside the loading call.
  Launch();
  for (const std::string& path : AllIn("Scenes", ".json")) BuildTree(path);
  for (const std::string& path : AllIn("Models", ".glb")) assets::Load<Model>(path);
  for (const std::string& path : AllIn("Sprites", ".png")) assets::Load<Sprite>(path);

  // A base that leaves its fields to those who use it is loaded through them.
  const Names bases = Catch(LinesOf({"assets"}), R"re("use": *"([^"]+)")re");
  for (const std::string& path : AllIn("Templates", ".json")) {
    // The comparison is exact, so a base is recognised only if its "use" entry is spelt like the
    // path that FindAll returns.
    if (!bases.contains(path)) LoadTemplate(path);
  }
}

TEST_F(ShippedAssets, HaveEveryNameThatTheCodeQuotes) {
  // Matches a whole function name, its parenthesis and the first quoted text behind it, with no
  // other quote or parenthesis between. Fire(x, "a") gives "a", while Fire(F(x), "a") gives
  // nothing.
  const auto call = [](const std::string& functions) { return "\\b(?:" + functions + R"re()\([^"()]*"([^"]+)")re"; };
  // Pairs each pattern with the lookup that its catches must pass. Where names also travel outside
  // a direct call, the pattern goes by the spelling of the quoted text and not by a function. The
  // lambda captures nothing, which lets it convert to a function pointer.
  const std::pair<std::string, bool (*)(const std::string&)> kinds[] = {
      {call("PlayOneShot|PlayLoop|PlayZombieAudio|Fire"), IsSound},
      {call("GetEffect|PlaceEffect|Explode"), IsRegistered<&ResourceMananger::GetEffect>},
      {call("GetTrap|PlaceTrap"), IsRegistered<&ResourceMananger::GetTrap>},
      {R"re("((?:Buff_|Skill_|Explode\d)\w*)")re", IsRegistered<&ResourceMananger::GetBuff>},
      {R"re("([a-z]+bullet)")re", IsRegistered<&ResourceMananger::GetPlayerBullet>},
      {R"re("((?:Templates|Sprites|Models|\w*Materials|Particles|ScriptsObj)/[^"]+)")re", IsAsset},
      {call("EventNoPram|AttributionEvent"), [](const std::string& name) { return !!Tables().GetEventData(name); }}};
  Launch();
  const std::vector<std::string> code = LinesOf({"src"});
  for (const auto& [pattern, exists] : kinds) {
    const Names names = Catch(code, pattern);
    // A pattern that no longer catches anything, for instance after a function was renamed, would
    // check no names and still pass.
    EXPECT_FALSE(names.empty()) << pattern;
    for (const std::string& name : names) EXPECT_TRUE(exists(name)) << name;
  }
}

// This catches a misspelling in a name that reaches its lookup by way of a table or a constant.
TEST_F(ShippedAssets, HaveNoSoundOrEffectThatNobodyNames) {
  Launch();
  // Takes each quoted text up to its first brace, so "Hit{}" counts as "Hit". The rest is matched
  // up to the closing quote, or that quote would be taken for the start of the next text.
  const Names quoted = Catch(LinesOf({"src", "assets/Templates", "assets/ScriptsObj"}), R"re("([^"{]*)[^"]*")re");
  for (const auto& [name, clip] : Sound().Dic_AudioClips) {
    // Cuts the digits off the end: for "Hit12" the last other character is at 2, so three
    // characters stay, "Hit". A numbered sound thus passes when only its format string is quoted.
    const std::string family = name.substr(0, name.find_last_not_of("0123456789") + 1);
    EXPECT_TRUE(quoted.contains(name) || quoted.contains(family)) << name;
  }
  for (const char* folder : {"Templates/effects", "Templates/traps", "Templates/buffs", "Templates/bullets"}) {
    for (const std::string& path : AllIn(folder, ".json")) {
      // Either the name of the template's root or its path may be quoted, as code and data refer
      // to templates in both ways.
      EXPECT_TRUE(quoted.contains(LoadTemplate(path)->name) || quoted.contains(path)) << path;
    }
  }
}

// The choice is made at random inside the game, so the numbers cannot be listed here. Many draws
// make it very likely that each one comes up.
TEST_F(ShippedAssets, HaveEverySoundThatIsDrawnByNumber) {
  constexpr int kDraws = 200;
  LaunchToMenu();
  // Empties the log, so that the count below starts from nothing.
  Log();
  using enum ZombieAduioType;
  for (int draw = 0; draw < kDraws; ++draw) {
    for (const ZombieAduioType type : {Birth, Attack, Hurt, Die, Spawn}) Sound().PlayZombieAudio(type);
    // One sound for each of the five types. A missing clip plays nothing and would leave four.
    EXPECT_EQ(Log("sound").size(), 5);
    for (const int music : {Manager_Audio::kMenuMusic, Manager_Audio::kBattleMusic}) {
      // Clears the last track first, or a draw without a clip would go unnoticed behind the one
      // that is still set.
      Sound().as_bgm->clip = nullptr;
      Sound().CuttingBgm(music);
      EXPECT_TRUE(Sound().as_bgm->clip);
    }
    Log();
  }
}

TEST_F(ShippedAssets, HaveAllThatTheTablesName) {
  LaunchToMenu();
  Manager_UI::Instance()->PushPanel(UIPanelType::UIEquipPanel);
  // The weapons' clips are looked up in the preview of the panel just pushed, which is on top of
  // the stack.
  const Ref<ClipPlayer> preview = Manager_UI::Instance()->Stack().back()->node->GetInChildren<ClipPlayer>();
  for (const auto& [id, item] : Tables().DataDic_Weapon) {
    EXPECT_TRUE(Manager_UI::GetEquipIcon(item.IconName));
    // Only weapons need a clip, so for other items the first half is already true.
    EXPECT_TRUE(item.ItemType != eItemType::Weapon || preview->Has(item.AniName)) << item.AniName;
  }
  for (const SpecialZB& special : SpecialZBinfo::Load().SpecialZBs) {
    EXPECT_TRUE(ResourceMananger::Instance()->GetTrap(special.PrefabName)) << special.PrefabName;
  }
  // Sections count from 1, and the last one is SceneCount itself.
  for (int section = 1; section <= Config().SceneCount; ++section) {
    EXPECT_TRUE(IsAsset("Scenes/" + Medium().SceneOfSection(section))) << section;
  }
}

TEST_F(ShippedAssets, HaveEveryEnemyWithEveryClipThatItPlays) {
  constexpr int kDraws = 50;
  EnterEmptyRoad(2);
  for (const auto& [id, row] : Tables().DataDic_Zombie) {
    const Template source = ResourceMananger::Instance()->GetEnemy(row.PrefabName);
    // Stops the test at once, since the clone below needs a template.
    ASSERT_TRUE(source) << row.PrefabName;
    const Ref<Node> body = source->Clone();
    const Ref<ClipPlayer> clips = body->GetInChildren<ClipPlayer>();
    Names asked;
    // The clip may differ from one call to the next, so each purpose is asked 50 times, 25 on each
    // side, and the set gathers the different answers.
    for (int draw = 0; draw < kDraws; ++draw) {
      // Some attack with another clip on each side of the road.
      body->SetPosition({draw % 2 == 0 ? Config().ZBPosX_Min : Config().ZBPosX_Max, 0, 0});
      using enum eAnimationTp;
      for (const eAnimationTp purpose : {Attack, Walk, Run, Idle, Spawn}) {
        asked.insert(body->Get<Enemy_Base>()->GetAniName(purpose));
      }
    }
    // An empty name means that the enemy has no clip for that purpose, which is allowed.
    asked.erase("");
    // An enemy without a ClipPlayer passes only if it asks for no clip at all.
    for (const std::string& name : asked) EXPECT_TRUE(clips && clips->Has(name)) << row.PrefabName << ": " << name;
  }
}

// A position past the end of its group is a fault, which fails the test.
TEST_F(ShippedAssets, HaveTheTextsOfEveryPanelInBothLanguages) {
  using enum UIPanelType;
  for (const char* locale : {"zh_CN", "en_US"}) {
    LaunchToMenu({.save = R"({"stage": 13})", .locale = locale});
    for (const UIPanelType type :
         {UISettingPanel, UIOpenboxPanel, UICommentPanel, UIEquipPanel, UITalentPanel, UIStorePanel, UIDialPanel,
          UISigninPanel, UIRandomPanel, UIErniePanel, UIStageRewardPanel_New, UINewPlayerGiftPanel, UISuperGiftPanel}) {
      Manager_UI::Instance()->PushPanel(type);
      Do("wait 3");
      Manager_UI::Instance()->PopPanel(type);
    }
    // The battle and end panels are reached by playing, not by a push, because they show their
    // texts in the course of a battle.
    Do({"wait 0.3", "tap Btn_start", "until UIBattlePanel 2", "wait 1.2"});
    EventCenter::Broadcast(eEventTypeEnum::PlayerDie);
    Do({"until UIBattleEndPanel 10", "wait 2"});
  }
  // Catches placeholders such as {0}. The results are sets, so a translation may change their
  // order: "{0} of {1}" agrees with "{1}: {0}", but not with "{0}".
  const std::string hole = R"((\{\d+\}))";
  for (const LanguageData& text : Tables().List_Language) {
    EXPECT_FALSE(text.English.empty() || text.Chinese.empty()) << text.ID;
    EXPECT_EQ(Catch({'"' + text.English}, hole), Catch({'"' + text.Chinese}, hole)) << text.English;
  }
}

TEST_F(ShippedAssets, HaveNoTextThatTheLaunchWouldNotMiss) {
  Launch();
  const auto shipped = ReadAsset<ResourcesData>("Data");
  Names groups;
  for (const LanguageData& text : shipped.languageDatas) groups.insert(text.Panel);
  for (const std::string& group : groups) {
    // A fresh copy for each group, so that exactly one text is missing at a time.
    ResourcesData shortened = shipped;
    shortened.languageDatas.erase(std::ranges::find(shortened.languageDatas, group, &LanguageData::Panel));
    // Dropping a single text must already be refused. If a group ships 6 texts but its count still
    // says 5, the 5 that remain are enough, nothing is thrown and the test asks for a higher
    // count.
    EXPECT_THROW(Check(shortened, Data::Open("Data")), FatalError) << "raise kTextCounts for " << group;
  }
}

}  // namespace
}  // namespace game
