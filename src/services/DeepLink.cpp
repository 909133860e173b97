#include "services/DeepLink.h"

#include <nlohmann/json.hpp>

#include "core/manager/Manager_Medium.h"
#include "engine/base/Log.h"
#include "services/AttributionManager.h"

namespace game {

REGISTER_COMPONENT(DeepLink);

void DeepLink::Created() { node->KeepAcrossScenes(); }
void DeepLink::Start() { Service<platform::DeepLinkPlugin>().Start(node->name); }

void DeepLink::ReceiveURI(const std::string& uri) {
  // A link may hold any bytes. As a JSON string it is printable ASCII, safe for a terminal; read back from that, it is
  // valid UTF-8, safe for the save.
  const std::string quoted =
      nlohmann::json(uri).dump(-1, ' ', /*ensure_ascii=*/true, nlohmann::json::error_handler_t::replace);
  const auto link = nlohmann::json::parse(quoted).get<std::string>();

  logging::SetEnabled(true);
  logging::Info("收到DeepLink回调" + quoted.substr(1, quoted.size() - 2));
  logging::SetEnabled(false);

  std::string& reported = Record().DeepLinkUri;
  if (link.empty() || link == reported) return;
  AttributionManager::Instance()->AttributionEvent("deepLink", {{"link", link}});
  reported = link;
}

}  // namespace game
