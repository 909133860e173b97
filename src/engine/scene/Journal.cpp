/*
 * Appends entries to the current world's journal and does nothing when the world provides none;
 * Note renders its pairs as JSON text, which NoteJson stores.
 */
#include "engine/scene/Journal.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Data.h"
#include "engine/scene/World.h"

namespace engine {

void Journal::Note(std::string_view kind, std::string_view name, const Params& params) {
  if (!World::Current().Provided<Journal>()) return;
  Json object;
  for (const auto& [key, value] : params) object[key] = value;
  // Invalid UTF-8 in a text is replaced here, where the default handler would throw.
  NoteJson(kind, name, params.empty() ? "" : object.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void Journal::NoteJson(std::string_view kind, std::string_view name, std::string_view object) {
  if (auto* journal = World::Current().Provided<Journal>()) {
    journal->entries.push_back({std::string(kind), std::string(name), std::string(object)});
  }
}

}  // namespace engine
