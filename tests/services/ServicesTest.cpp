#include "services/ServicesTest.h"

#include <thread>

#include "core/framework/UI_Base.h"
#include "engine/scene/World.h"

namespace support {
namespace {

class BlankPanel final : public game::UI_Base {};
REGISTER_COMPONENT(BlankPanel);

}  // namespace

ServicesTest::ServicesTest() {
  overlay.Write("Templates/UIMainPanel.json", R"({"components": {"BlankPanel": {}}})");
  overlay.Write("Scenes/StartScene.json", R"({"children": [{
    "use": "Templates/scene/Interface",
    "components": {"Manager_UI": {"PanelList": [{"Tp": "UIMainPanel", "Go": "Templates/UIMainPanel"}]}}}]})");
}

std::string ServicesTest::Using(const TlsServer& server, const std::string& hostKey) {
  return Json{{hostKey, server.Host()}, {"ca_file", server.AuthorityFile()}}.dump();
}

platform::Http& ServicesTest::Http() { return engine::Service<platform::Http>(); }

void ServicesTest::AwaitAnswers() {
  for (; Http().InFlight() > 0; std::this_thread::sleep_for(std::chrono::milliseconds(1))) Http().Poll();
  Do("wait 0.02");
}

}  // namespace support
