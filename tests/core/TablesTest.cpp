/*
 * Manager_Data loads the game's tables from JSON assets and refuses to start on a bad one. The
 * tests take the shipped assets from the source tree, and where they need other contents they
 * write a changed copy through `files`, which has to happen before Load. Others check the lookups,
 * the weighted draws and the shipped contents themselves. The last test fills rows from the text
 * columns of a sheet, without a world.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "core/data/LevelAssets.h"
#include "core/data/Manager_Data.h"
#include "core/save/Manager_Save.h"
#include "engine/base/Format.h"
#include "engine/scene/Faults.h"
#include "platform/SafeFile.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Json = nlohmann::ordered_json;

Json Shipped(const std::string& asset) {
  return Json::parse(platform::ReadWholeFile(support::SourcePath("assets/" + asset + ".json")));
}

struct Breakage {
  const char* asset;
  /// A JSON pointer, and what to put there; with no value it is removed.
  const char* where;
  const char* value;
  const char* complaint;
};

// GoogleTest finds this function by its name and uses it to show which case failed.
void PrintTo(const Breakage& breakage, std::ostream* out) { *out << breakage.asset << breakage.where; }

class TablesTest : public support::WorldTest {
 protected:
  Manager_Data& Load() {
    data->Load();
    return *data;
  }

  engine::Ref<Manager_Data> data = engine::Node::Create("Manager")->Add<Manager_Data>();
};

class BrokenAssetTest : public TablesTest, public testing::WithParamInterface<Breakage> {};

TEST_P(BrokenAssetTest, StopsTheLaunchWithFileRowAndReason) {
  const auto& [asset, where, value, complaint] = GetParam();
  // A JSON patch of a single step, such as replacing "/weaponDatas/7/ID" with 3. The patch throws
  // if the place does not exist, so a case cannot silently change nothing.
  Json change{{"op", value ? "replace" : "remove"}, {"path", where}};
  // The value is itself JSON, which is why texts in the cases carry their own quotes.
  if (value) change["value"] = Json::parse(value);
  const std::string file = std::string(asset) + ".json";
  files.Write(file, Shipped(asset).patch(Json::array({change})).dump());
  // The complaint has to follow the file name directly, so it must begin with the table and row at
  // fault.
  EXPECT_THAT([&] { Load(); }, testing::ThrowsMessage<engine::FatalError>(HasSubstr(file + ": " + complaint)));
}

// Places count from 0 but keys from 1: removing "/weaponDatas/4" leaves no row for 5.
constexpr Breakage kBreakages[] = {
    {"Data", "/weaponDatas/7/ID", "3", "weaponDatas[7]: the key 3 is used twice"},
    {"Data", "/weaponDatas/4", nullptr, "weaponDatas: there is no row for 5"},
    {"Data", "/weaponDatas/2/Type", R"("Sling")", "weaponDatas[2]: Type: there is no member"},
    {"Data", "/weaponDatas/1/IntensifyPrice", "0", "weaponDatas[1]: IntensifyPrice must be above 0"},
    {"Data", "/zombieDatas/0/Hp", R"("many")", "zombieDatas[0]: Hp: expected a number"},
    {"Data", "/buffDatas/5", nullptr, "buffDatas: there is no row for Heal"},
    {"Data", "/LevelConfigDatas/49", nullptr, "LevelConfigDatas: has 49 rows"},
    {"Data", "/LevelConfigDatas/9/LvType", "8", "LevelConfigDatas[9]: LvType is not a kind of level"},
    {"Data", "/stageDiffDatas/2/Stage", "1", "stageDiffDatas[2]: Stage must be greater"},
    {"Data", "/dialDatas", "[]", "dialDatas: has 0 rows"},
    {"Data", "/luckyCardDatas", nullptr, "\"luckyCardDatas\" is missing"},
    {"Data", "/languageDatas", "[]", "languageDatas: the group \"Public\" has 0 texts"},
    {"Data", "/guideDatas/1", nullptr, "guideDatas: there is no row for 2"},
    {"ScriptsObj/Configuration", "/LvCountInSection", "0", "LvCountInSection: must be above 0"},
    {"ScriptsObj/Configuration", "/EliteNames/1", R"("Ghost")", "EliteNames[1]: there is no such enemy"},
    {"ScriptsObj/LevelInfoNew", "/LevelType/6", nullptr, "LevelType: has 6 rows"},
    {"ScriptsObj/LevelInfoNew", "/LevelType/1/ZombieCount_Max", "0", "LevelType[1]: ZombieCount_Max must be above 0"},
    {"ScriptsObj/LevelInfoNew", "/LevelType/1/BornZombie/2/Name", R"("Ghost")", "LevelType[1]: BornZombie[2]: there"},
    {"ScriptsObj/SpecialZBinfo", "/SpecialZBs/0/SkillTp", R"("Pink")", "SpecialZBs[0]: SkillTp must be"},
    {"ScriptsObj/ZombieSkin", "/SkinData/1/ZBType", R"("Green")", "SkinData[1]: the key Green is used twice"},
};
INSTANTIATE_TEST_SUITE_P(Each, BrokenAssetTest, testing::ValuesIn(kBreakages));

TEST_F(TablesTest, LookupsFallBack) {
  Load();
  // An unknown weapon gives the first row, while an unknown day gives null, so callers must check
  // the latter.
  EXPECT_EQ(data->TryGetWeaponData(0).ID, 1);
  EXPECT_EQ(data->TryGetWeaponData(weapon::kAxe), data->TryGetWeaponData(weapon::kPistol));
  EXPECT_EQ(data->TryGetSigninData(10), nullptr);
  // A number past the end gives the last card, whereas levels start over: there are 50, so 51 is
  // the first again.
  EXPECT_EQ(&data->GetLuckData(27), &data->luckCardData.back());
  EXPECT_EQ(&data->GetLevelConfig(51), &data->GetLevelConfig(1));

  data->EventDatas = {{1, "a", "open", "Other"}, {2, "b", "open", "Android"}, {3, "c", "ad", "Other"}};
  // Rows of another platform are passed over even when they come first, and "ad", which has no
  // Android row, gives null.
  EXPECT_EQ(data->GetEventData("open")->Code, "b");
  EXPECT_EQ(data->GetEventData("ad"), nullptr);

  data->stageDiffDatas = {{1}, {10}, {20}};
  // The band is the last one whose Stage is not above the given stage: 19 still belongs to 10.
  // Stage 0 lies before them all and gets the first.
  for (const auto& [stage, band] : {std::pair{0, 1}, {9, 1}, {10, 10}, {19, 10}, {25, 20}}) {
    EXPECT_EQ(data->GetStageDiff(stage).Stage, band);
  }
}

TEST_F(TablesTest, DrawsFollowTheWeights) {
  Json tables = Shipped("Data");
  // With all other weights at 0, the rows at 1 and 15, which are weapons 2 and 16, share the draws
  // 1 to 3.
  for (Json& row : tables["weaponDatas"]) row["LowProbability"] = row["HighProbability"] = 0;
  tables["weaponDatas"][1]["HighProbability"] = 1;
  tables["weaponDatas"][15]["HighProbability"] = 3;
  files.Write("Data.json", tables.dump());
  Load();

  std::map<int, int> draws;
  std::set<int> lent;
  for (int i = 0; i < 2000; ++i) {
    ++draws[data->GetRandomWeapon(true).ID];
    lent.insert(data->GetShotWeaponData().ID);
  }
  // A quarter of 2000 is 500. The standard deviation is about 19, so 75 leaves room for nearly
  // four of them.
  EXPECT_NEAR(draws[2], 500, 75);
  EXPECT_EQ(draws[2] + draws[16], 2000);
  // The low weights are all 0, so there is nothing to draw from and the first weapon is given.
  EXPECT_EQ(data->GetRandomWeapon(false).ID, 1);
  EXPECT_THAT(lent, ElementsAre(4, 5, 6));
}

TEST_F(TablesTest, ItemTextsFollowTheLanguage) {
  Load();
  // A reference into the record, so setting it changes the language for the next GetString without
  // loading again.
  LanguageEnum& language = data->node->Add<Manager_Save>()->playerInformation.GameLanguage;
  const int label = data->TryGetWeaponData(1).PropName;
  EXPECT_EQ(data->GetString(label), "");
  language = LanguageEnum::English;
  EXPECT_EQ(data->GetString(label), "Attack");
  language = LanguageEnum::Chinese;
  EXPECT_EQ(data->GetString(label), "攻击");
}

TEST_F(TablesTest, ShippedItemsHaveAnIconAndOneNameEverywhere) {
  for (const WeaponData* item : Load().List_Weapon) {
    EXPECT_TRUE(engine::assets::Exists("Sprites/EquipIcon/" + item->IconName + ".png")) << item->Name;
    const LanguageData* name = data->TextGroup("EquipPanel").at(item->ID - 1);
    // The same names stand further down in the other panels: that of item 1 is at 0 in the first
    // group, at 7 in the store and at 9 among the rewards.
    for (const auto& [group, offset] : {std::pair{"StorePanel", 6}, {"StageRewardPanel", 8}}) {
      EXPECT_EQ(data->TextGroup(group).at(item->ID + offset)->English, name->English);
      EXPECT_EQ(data->TextGroup(group).at(item->ID + offset)->Chinese, name->Chinese);
    }
  }
}

TEST_F(TablesTest, ShippedTextsTakeTheSameValuesInBothLanguages) {
  for (const LanguageData& text : Load().List_Language) {
    EXPECT_FALSE(text.English.empty() || text.Chinese.empty()) << text.ID;
    // Filling the places with signs that can be counted shows which values a text uses, wherever
    // each language puts them.
    const std::string english = engine::Format(text.English, "@", "#");
    const std::string chinese = engine::Format(text.Chinese, "@", "#");
    for (const char value : {'@', '#'}) {
      EXPECT_EQ(std::ranges::count(english, value), std::ranges::count(chinese, value)) << text.ID;
    }
  }
}

TEST_F(TablesTest, ShippedPrizesAreOfKindsThatTheirPanelsGrant) {
  using enum RewardEnum;
  Load();
  for (const DialData& prize : data->dialDatas) EXPECT_THAT(prize.Type, testing::AnyOf(Gold, Money, NBox));
  for (const auto& [day, prize] : data->DataDic_SigninReward) EXPECT_NE(prize.Type, Equipment);
  for (const auto& [card, prize] : data->DataDic_ErnieReward) EXPECT_NE(prize.Type, Equipment);
  for (const auto& [row, prize] : data->DataDic_StageReward) {
    EXPECT_THAT(prize.Type, testing::AnyOf(Gold, Money, Equipment));
  }
}

TEST(SheetTest, RowsAreFilledFromTheirColumns) {
  TaskData task;
  task.InitData({"3", "Find one", "GetNewWeapon", "Giant", "1", "200"});
  EXPECT_TRUE(task.ID == 3 && task.TaskDes == "Find one" && task.KillZombieType == eZombieType::Giant);

  ExpData exp;
  exp.InitData({"1", "2", "3", "4", "6.5", "5"});
  EXPECT_TRUE(exp.BaseHigh == 6.5f && exp.BaseLow == 5);

  ZombieSkinData skin;
  skin.Init({"Green", "", "0, 1,0.5", "2", "1", "0.25"});
  // The colour has three parts, with or without spaces, and its alpha becomes 1.
  EXPECT_EQ(skin.RimColor, engine::Color(0, 1, 0.5f, 1));

  SigninData day;
  // One line with a column too few, one with an unknown kind of reward, and one whose day is not a
  // whole number.
  for (const SheetColumns& line : {SheetColumns{"1", "Gold"}, {"1", "Silver", "5"}, {"1.5", "Gold", "5"}}) {
    EXPECT_THROW(day.InitData(line), std::invalid_argument);
  }
}

}  // namespace
}  // namespace game
