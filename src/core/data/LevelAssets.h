#pragma once

#include <string>
#include <vector>

#include "core/data/SheetRow.h"
#include "engine/base/Math.h"

// The three assets from which waves are made. Each `Load` reads and checks its file in ScriptsObj, and throws a
// FatalError that names what is wrong with it.
namespace game {

/// An enemy kind and its weight in a wave.
struct ZBName_Rate {
  std::string Name;
  int Rate = 0;

  SHEET_ROW;
};

/// The waves of one kind of stage.
struct LevelTypeInfo {
  /// The number and the name of an eLevelType.
  int LevelType = 0;
  std::string LevelDescribe;
  std::vector<ZBName_Rate> BornZombie;
  int ZombieCount_Min = 0;
  int ZombieCount_Max = 0;
  float ZombieRise = 0;
  int WaveInternal_Min = 0;
  int WaveInternal_Max = 0;
  int WaveCount = 0;
  float MidInternal = 0;

  void Describe(engine::Fields& fields);
};

struct LightInfo {
  float Color_R = 0;
  float Color_G = 0;
  float Color_B = 0;
  float Intensity = 0;
  float Red_Intensity = 0;
  float Rotate_X = 0;
  float Rotate_Y = 0;
  float Rotate_Z = 0;

  SHEET_ROW;
};

struct LevelInfoNew {
  /// In the order of eLevelType.
  std::vector<LevelTypeInfo> LevelType;
  std::vector<game::LightInfo> LightInfo;

  static LevelInfoNew Load();
  void Describe(engine::Fields& fields);
};

/// A zombie that carries a trap, from stage `OpenLevel` on.
struct SpecialZB {
  /// "Green", "Blue", "Yellow" or "Red".
  std::string SkillTp;
  int OpenLevel = 0;
  int SkillRate = 0;
  std::string PrefabName;
  /// The trap is left where the zombie dies.
  bool isDeathTrap = false;

  SHEET_ROW;
};

struct SpecialZBinfo {
  std::vector<SpecialZB> SpecialZBs;

  static SpecialZBinfo Load();
  void Describe(engine::Fields& fields);
};

/// The look of one type of special zombie.
struct ZombieSkinData {
  std::string ZBType;
  std::string TexturePath;
  engine::Color RimColor{0, 0, 0, 1};
  float RimPower = 0;
  float color = 0;
  float width = 0;

  void Describe(engine::Fields& fields);
  /// As a row's InitData; the rim colour is one column, "r,g,b".
  void Init(const SheetColumns& columns);
};

struct ZombieSkin {
  std::vector<ZombieSkinData> SkinData;

  static ZombieSkin Load();
  void Describe(engine::Fields& fields);
};

}  // namespace game
