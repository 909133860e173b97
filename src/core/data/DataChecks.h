#pragma once

#include <string>

#include "core/data/Configuration.h"
#include "core/data/LevelAssets.h"
#include "core/data/Rows.h"
#include "engine/scene/Fields.h"

// What the game takes for granted about its data assets. Each check is given a record and the file it was read from,
// and throws a FatalError with the file, the row and the reason.
namespace game {

void Check(const ResourcesData& data, const engine::Data& file);
void Check(const Configuration& config, const engine::Data& file);
void Check(const LevelInfoNew& levels, const engine::Data& file);
void Check(const SpecialZBinfo& specials, const engine::Data& file);
void Check(const ZombieSkin& skins, const engine::Data& file);

/// Every battle scene has a look. This one needs two assets.
void CheckScenes(const ResourcesData& data, const Configuration& config, const engine::Data& dataFile);

template <class Record>
Record ReadChecked(const std::string& path) {
  auto record = engine::ReadAsset<Record>(path);
  Check(record, engine::Data::Open(path));
  return record;
}

}  // namespace game
