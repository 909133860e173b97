#pragma once

#include "platform/outside/Http.h"
#include "support/GameTest.h"
#include "support/TlsServer.h"

namespace support {

/// The game with a blank menu, so that no panel answers an event that a test listens for.
class ServicesTest : public GameTest {
 protected:
  ServicesTest();

  /// Settings that point one of the two hosts at the server.
  static std::string Using(const TlsServer& server, const std::string& hostKey);
  static platform::Http& Http();
  /// Lets real time pass, and no frame, until every request has been answered; then one frame to hear of it.
  void AwaitAnswers();
};

}  // namespace support
