/*
 * Builds the blank game that the service tests run in and links it to a test server. The templates
 * are replaced in the constructor, before a test launches the game.
 */
#include "services/ServicesTest.h"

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
  // The authority file goes along because the client refuses a server whose certificate it cannot
  // trace to one.
  return Json{{hostKey, server.Host()}, {"ca_file", server.AuthorityFile()}}.dump();
}

platform::Http& ServicesTest::Http() { return engine::Service<platform::Http>(); }

void ServicesTest::AwaitAnswers() {
  Http().CatchUp(std::chrono::seconds(60));
  // Answers have arrived by now, but the game acts on them in a frame.
  Do("wait 0.02");
}

}  // namespace support
