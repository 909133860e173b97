#pragma once

#include <fmt/core.h>

#include <map>
#include <string>

#include "core/framework/Manager_UI.h"
#include "core/manager/Manager_Medium.h"
#include "driver/Driver.h"
#include "driver/Paths.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"

namespace support {

/// Scenarios on a panel that hands out rewards. It is reached through its button on the main panel, as a player reaches
/// it; one that has no button is pushed.
class DailyTest : public GameTest {
 protected:
  /// Amounts by "gems", "coins", "boxes" and "super boxes".
  using Haul = std::map<std::string, int>;

  DailyTest(std::string button, std::string panel) : button_(std::move(button)), panel_(std::move(panel)) {}

  /// Launches at a stage that has every panel unlocked, and opens the panel.
  void Visit(const std::string& save = "{}", const std::string& clock = Start{}.clock) {
    Json patch = {{"stage", 30}, {"gold", 0}, {"money", 0}};
    patch.update(Json::parse(save));
    LaunchToMenu({.save = patch.dump(), .clock = clock});
    Open();
  }
  /// Quits, and comes back on that day of March.
  void ComeBackOn(int day) {
    Relaunch(fmt::format("2027-03-{:02}T09:00:00", day));
    Do("until UIMainPanel 5");
    Open();
  }
  void Open() {
    Do("wait 1");
    if (button_.empty()) {
      game::Manager_UI::Instance()->PushPanel(engine::EnumNamed<game::UIPanelType>(panel_).value());
    } else {
      Do("tap " + button_);
    }
    Do("wait 0.3");
    ASSERT_EQ(TopPanel(), panel_);
    Gained();
  }

  std::string In(const std::string& path) const { return panel_ + "/" + path; }
  void Tap(const std::string& path) { Do("tap " + In(path)); }
  engine::Ref<engine::Node> At(const std::string& path) const { return driver::FindPath(In(path)); }
  bool Shows(const std::string& path, const std::string& sprite) const {
    return At(path)->Get<engine::Image>()->sprite == engine::assets::Load<engine::Sprite>("Sprites/" + sprite);
  }
  bool SeesNotice(int publicText) { return Do("ui").dump().find(game::Medium().GetPublicContent(publicText)) != kNone; }

  void WatchVideo() {
    AwaitVideo(true);
    AwaitVideo(false);
    Do("wait 0.05");
  }
  void SkipVideo() {
    AwaitVideo(true);
    Do({"wait 0.5", "tap Ad/Close", "wait 5"});
  }

  /// What a player reads off a card: its picture and its number.
  Haul PrizeOn(const std::string& card) {
    for (const auto& [sprite, kind] : {std::pair{"icons/gold", "gems"},
                                       {"icons/money", "coins"},
                                       {"render/box_normal", "boxes"},
                                       {"render/box_super", "super boxes"}}) {
      if (Shows(card + "/Icon", sprite)) return {{kind, std::stoi(TextOf(In(card + "/Amount")))}};
    }
    return {{"no picture", 0}};
  }
  /// Which of the cards of that name the frame of light is on.
  std::string Marked(const std::string& cards) const {
    const engine::Vec2 light = engine::RectOf(At("trans_select")).CanvasCenter();
    for (int i = 0;; ++i) {
      std::string card = fmt::format("{}[{}]", cards, i);
      if (!At(card)) return "none";
      if (glm::distance(engine::RectOf(At(card)).CanvasCenter(), light) < 1) return card;
    }
  }

  /// What the player has gained since the last call, after opening any boxes that are waiting.
  Haul Gained() {
    const std::string boxes = game::Medium().isADNBox ? "boxes" : "super boxes";
    for (int tries = 0; TopPanel() == "UIOpenboxPanel" && tries < 100; ++tries) {
      Do("wait 0.5");
      Try("tap UIOpenboxPanel/btn_get");
    }
    const game::PlayerInformation& record = game::Record();
    Haul gained = {{"gems", record.gold - std::exchange(gold_, record.gold)},
                   {"coins", record.money - std::exchange(money_, record.money)},
                   {boxes, static_cast<int>(record.BagItems.size() - std::exchange(items_, record.BagItems.size()))}};
    std::erase_if(gained, [](const auto& entry) { return entry.second == 0; });
    return gained;
  }

 private:
  static constexpr auto kNone = std::string::npos;

  void AwaitVideo(bool showing) {
    ASSERT_TRUE(GetDriver().WaitUntil([&] { return State()["ad"] == showing; }, 5));
  }

  std::string button_;
  std::string panel_;
  int gold_ = 0;
  int money_ = 0;
  std::size_t items_ = 0;
};

}  // namespace support
