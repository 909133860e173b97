#pragma once

#include "platform/outside/AttributionSdk.h"
#include "platform/outside/EventFile.h"
#include "platform/outside/SocialSdk.h"

// Stand-ins for the attribution and social SDKs. They send nothing anywhere: each event becomes a line of a file.
namespace platform {

class FileAttributionSdk final : public AttributionSdk {
 public:
  explicit FileAttributionSdk(EventFile file) : file_(std::move(file)) {}

  void Track(const Event& event) override;

 private:
  EventFile file_;
};

class FileSocialSdk final : public SocialSdk {
 public:
  explicit FileSocialSdk(EventFile file) : file_(std::move(file)) {}

  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> done) override;
  void ActivateApp() override;
  void LogPurchase(float amount, const std::string& currency,
                   const std::map<std::string, std::string>& parameters) override;

 private:
  EventFile file_;
  bool initialized_ = false;
};

}  // namespace platform
