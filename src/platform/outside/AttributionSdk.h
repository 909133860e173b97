#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

/// What the game needs of a marketing-attribution SDK, which knows events by their tokens.
class AttributionSdk {
 public:
  struct Event {
    std::string token;
    /// The game's own word for the token, for whoever reads a log.
    std::string name;
    /// Keys and values, in order.
    std::vector<std::pair<std::string, std::string>> callbackParameters;
  };

  virtual ~AttributionSdk() = default;
  virtual void Track(const Event& event) = 0;
};

}  // namespace platform
