/*
 * Lists the fields of the wave assets so that they can be filled from an asset through Describe or
 * from the cells of a sheet line through InitData and Init. Each Load pairs its type with a path
 * and leaves the reading to ReadChecked. A field that is missing from these lists keeps its
 * default.
 */
#include "core/data/LevelAssets.h"

#include "core/data/DataChecks.h"
#include "core/data/SheetColumns.h"
#include "engine/base/Strings.h"

namespace game {

SHEET_COLUMNS(ZBName_Rate, Name, Rate)
SHEET_COLUMNS(LightInfo, Color_R, Color_G, Color_B, Intensity, Red_Intensity, Rotate_X, Rotate_Y, Rotate_Z)
SHEET_COLUMNS(SpecialZB, SkillTp, OpenLevel, SkillRate, PrefabName, isDeathTrap)

void LevelTypeInfo::Describe(engine::Fields& fields) {
  BIND(fields, LevelType, LevelDescribe, BornZombie, ZombieCount_Min, ZombieCount_Max, ZombieRise, WaveInternal_Min,
       WaveInternal_Max, WaveCount, MidInternal);
}

void ZombieSkinData::Describe(engine::Fields& fields) {
  BIND(fields, ZBType, TexturePath, RimColor, RimPower, color, width);
}

void ZombieSkinData::Init(const SheetColumns& columns) {
  // The colour takes one column, so it is read as text first; the row therefore needs exactly six
  // cells.
  std::string rim;
  ReadColumns(columns, ZBType, TexturePath, rim, RimPower, color, width);
  std::string_view channels = rim;
  // Each pass cuts the next piece off `channels`: "1,0.5,0" gives r = 1, g = 0.5 and b = 0. A
  // piece that is not a number makes ReadCell throw.
  for (float* channel : {&RimColor.r, &RimColor.g, &RimColor.b}) ReadCell(engine::TakeUntil(channels, ','), *channel);
  RimColor.a = 1;
}

void LevelInfoNew::Describe(engine::Fields& fields) { BIND(fields, LevelType, LightInfo); }
void SpecialZBinfo::Describe(engine::Fields& fields) { BIND(fields, SpecialZBs); }
void ZombieSkin::Describe(engine::Fields& fields) { BIND(fields, SkinData); }

LevelInfoNew LevelInfoNew::Load() { return ReadChecked<LevelInfoNew>("ScriptsObj/LevelInfoNew"); }
SpecialZBinfo SpecialZBinfo::Load() { return ReadChecked<SpecialZBinfo>("ScriptsObj/SpecialZBinfo"); }
ZombieSkin ZombieSkin::Load() { return ReadChecked<ZombieSkin>("ScriptsObj/ZombieSkin"); }

}  // namespace game
