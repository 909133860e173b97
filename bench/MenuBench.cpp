/*
 * Opens each menu of the game in a fresh playthrough, then times the frames drawn while it stays
 * open. A table pairs each name with a function that brings the menu up, and the benchmark's
 * argument is an index into it. The opening frame is reported on its own against the budget for
 * changes, and the frames after it against those for steady drawing.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "FrameTimer.h"
#include "core/framework/Manager_UI.h"
#include "core/manager/Manager_Medium.h"
#include "core/manager/Rewards.h"
#include "engine/ui/ScrollView.h"

namespace bench {
namespace {

using namespace game;

constexpr int kStage = 20;
constexpr int kFrames = 100;

struct Menu {
  std::string name;
  std::function<void(Playthrough&)> open;
};

// Captures by value, since the function outlives these arguments. A tap that fails throws and so
// ends the benchmark.
Menu Tapped(const std::string& name, const std::string& control) {
  return {name, [=](Playthrough& play) { play.Do("tap " + control); }};
}

Menu Pushed(const std::string& name, UIPanelType type) {
  return {name, [=](Playthrough&) { Manager_UI::Instance()->PushPanel(type); }};
}

Menu OverBattle(const std::string& name, UIPanelType type) {
  return {name, [=](Playthrough& play) {
            play.EnterBattle(kStage);
            play.Fight(40);
            // Set before the push, so that the panel opens on the right outcome: won for the
            // battle's end, lost for death.
            Medium().levelWin = type == UIPanelType::UIBattleEndPanel;
            Manager_UI::Instance()->PushPanel(type);
          }};
}

/// A fling that never slows, and takes the timed frames through a dozen rows of the bag.
void FlingBag(Playthrough& play) {
  play.Do("tap _tog_Weapon");
  const Ref<ScrollView> scroll = Scenes::Current().Find("BagScroll")->Get<ScrollView>();
  scroll->deceleration = 1;
  // At 60 frames a second, the 100 timed frames cover 2000 units.
  scroll->velocity.y = 1200;
}

const std::vector<Menu> kMenus{
    {"main", [](Playthrough&) {}},
    {"equipment, scrolling a bag of 500", FlingBag},
    Tapped("store", "_tog_Store"),
    Tapped("talents", "_tog_Skill"),
    Tapped("settings", "_tog_Setting"),
    Tapped("sign-in", "Btn_signin"),
    Tapped("wheel", "Btn_dial"),
    Tapped("lucky cards", "Btn_random"),
    Tapped("slot grid", "Btn_ernie"),
    Tapped("welcome gift", "Btn_newplayergift"),
    Pushed("super gift", UIPanelType::UISuperGiftPanel),
    Pushed("stage reward", UIPanelType::UIStageRewardPanel_New),
    Pushed("rating", UIPanelType::UICommentPanel),
    Pushed("reward flight", UIPanelType::UIFlyRewardPanel),
    {"box opening", [](Playthrough&) { GrantReward(RewardEnum::SBox, 1); }},
    OverBattle("death", UIPanelType::UIDiePanel),
    OverBattle("battle's end", UIPanelType::UIBattleEndPanel),
};

std::string SaveWithFullBag() {
  auto save = nlohmann::json::parse(Veteran(kStage, 4));
  // Veteran's save has no BagItems, so the first push_back turns a null into an array. The last
  // item has Id 10 and Level 500.
  for (int i = 0; i < 500; ++i) save["BagItems"].push_back({{"Tp", 1}, {"Id", i % 10 + 1}, {"Level", i + 1}});
  return save.dump();
}

/// From the frame after the one in which it opens; that one is timed with the scene changes.
void OpenMenu(benchmark::State& state) {
  const Menu& menu = kMenus.at(state.range(0));
  for ([[maybe_unused]] auto once : state) {
    Playthrough play(SaveWithFullBag());
    play.Await("UIMainPanel");
    play.driver.Wait(1);
    FrameTimer timer(play);
    // The first drawn frame bears the launch's share, which would otherwise fall on the opening.
    timer.Frame();
    const double opening = timer.Frame([&] { menu.open(play); });
    // Seconds become frames of 1/60 s: an opening of 0.1 s counts as 6, and the limit of 15 is
    // 0.25 s.
    Report(kChanges, "opening: " + menu.name, 60 * opening, AtMost(kChangeBudget));
    timer.Hold(state, "menu: " + menu.name, kFrames);
  }
}
// DenseRange includes its end, hence the - 1: 17 menus give 0 to 16. The size is read during
// static initialisation, so kMenus must stay above this line.
SCENARIO(OpenMenu)->DenseRange(0, static_cast<int>(kMenus.size()) - 1);

}  // namespace
}  // namespace bench
