/*
 * Looks up an event's token by name and tracks the event with it; StageEnd builds its parameters
 * and takes the same path.
 */
#include "services/AttributionManager.h"

#include "core/manager/Manager_Medium.h"
#include "engine/base/Format.h"
#include "platform/outside/AttributionSdk.h"

namespace game {

REGISTER_COMPONENT(AttributionManager);

void AttributionManager::AttributionEvent(const std::string& id, const Parameters& list) {
  if (const EventData* row = Tables().GetEventData(id)) {
    Service<platform::AttributionSdk>().Track({row->Code, id, list});
  }
}

void AttributionManager::StageEnd(StageResult result) {
  const int stage = Record().stage;
  // Won on stage 7 sends id "7", next_stage_id "8" and result "3"; the time is in seconds, without
  // decimals.
  AttributionEvent("stage_end", {{"id", std::to_string(stage)},
                                 {"next_stage_id", std::to_string(stage + 1)},
                                 {"time", FormatFixed(Time::Local() - Medium()._gamestarttime, 0)},
                                 {"result", std::to_string(static_cast<int>(result))}});
}

}  // namespace game
