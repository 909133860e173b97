#pragma once

#include <functional>
#include <map>
#include <string>

namespace platform {

/// What the game needs of a social network's SDK: it counts launches, and learns what a player is worth.
class SocialSdk {
 public:
  virtual ~SocialSdk() = default;

  virtual bool IsInitialized() const = 0;
  /// `done` runs on a later frame.
  virtual void Init(std::function<void()> done) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogPurchase(float amount, const std::string& currency,
                           const std::map<std::string, std::string>& parameters) = 0;
};

}  // namespace platform
