#pragma once

#include "platform/outside/DeepLinkPlugin.h"

namespace game {

/// Asks for the link that opened the app, and reports it to attribution unless it is the one reported last. A link is
/// only ever data: it opens nothing and grants nothing.
class DeepLink final : public platform::DeepLinkReceiver {
 public:
  void ReceiveURI(const std::string& uri) override;

  void Created() override;
  void Start() override;
};

}  // namespace game
