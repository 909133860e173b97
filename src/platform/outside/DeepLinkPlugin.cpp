/*
 * Sends the launch link to a named object's receiver component; the object is looked up when the
 * message runs, and a missing one is silently skipped.
 */
#include "platform/outside/DeepLinkPlugin.h"

#include "engine/scene/Scenes.h"
#include "platform/outside/Mailbox.h"

namespace platform {

void DeepLinkPlugin::Start(const std::string& objectName) const {
  if (link_.empty()) return;
  Mailbox::Current().Post([objectName, link = link_] {
    const engine::Ref<engine::Node> object = engine::Scenes::Current().Find(objectName);
    if (const auto receiver = object ? object->Get<DeepLinkReceiver>() : nullptr) receiver->ReceiveURI(link);
  });
}

}  // namespace platform
