#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace platform {

/// A component that the deep-link plugin can answer.
class DeepLinkReceiver : public engine::Component {
 public:
  virtual void ReceiveURI(const std::string& uri) = 0;
};

/// Knows the link that opened the app, which here is the program's LINK argument. On Android this is the class
/// com.zarpek.deeplink.GetDeepLinkURI.
class DeepLinkPlugin {
 public:
  explicit DeepLinkPlugin(std::string link) : link_(std::move(link)) {}

  /// Sends the link, if there is one, to the object of that name on the next frame.
  void Start(const std::string& objectName) const;

 private:
  std::string link_;
};

}  // namespace platform
