/*
 * Builds a new player's record as JSON, merges the patches over it in order, and writes the
 * result. A refused patch throws before the write.
 */
#include "driver/StartingSave.h"

#include <nlohmann/json.hpp>

#include "core/save/Manager_Save.h"
#include "core/save/SaveFormat.h"
#include "engine/assets/Data.h"
#include "engine/scene/Faults.h"

namespace driver {

void WriteStartingSave(const platform::Device& device, engine::DateTime today,
                       const std::vector<std::string>& patches) {
  const std::filesystem::path file = device.DataFolder() / "data";
  if (exists(file))
    throw engine::FatalError(file.string() + ": --save does not replace a save; use an empty --data-dir");

  engine::Json record = game::SaveToJson(game::PlayerInformation::NewGame({today.Year(), today.Month(), today.Day()}));
  for (const std::string& text : patches) {
    const engine::Json patch = engine::Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // This checks top-level names alone; nested ones pass.
    for (const auto& [member, value] : engine::Data(patch, "--save").Members()) {
      if (!record.contains(member)) value.Fail("the player's record has no such member");
    }
    // A merge patch replaces arrays whole, and a null removes its member, so a later patch can't
    // name that one again.
    record.merge_patch(patch);
  }
  game::Manager_Save::SetData(file, game::SaveFromJson(record));
}

}  // namespace driver
