#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/framework/MonoSingleton.h"

namespace game {

/// Hands the game's events to the attribution SDK, under the tokens that the EventData table gives their names. A name
/// without a token is skipped.
class AttributionManager final : public MonoSingleton<AttributionManager> {
 public:
  /// Keys and values, in order.
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  void EventNoPram(const std::string& eventName) { AttributionEvent(eventName, {}); }
  void AttributionEvent(const std::string& id, const Parameters& list);

  enum class StageResult { Lost = 0, Won = 3 };
  /// Sends "stage_end" for the highest unlocked stage, so after a win it comes before that is raised.
  void StageEnd(StageResult result);
};

}  // namespace game
