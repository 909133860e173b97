#include "driver/Wayfinding.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/manager/Manager_Medium.h"
#include "driver/BattleBot.h"
#include "driver/Driver.h"
#include "driver/Sight.h"
#include "driver/State.h"
#include "menus/tutorial/NoviceGuidePanel.h"
#include "menus/tutorial/TutorialSteps.h"

namespace driver {
namespace {

using namespace game;  // NOLINT(google-build-using-namespace)

/// A menu is looked at this often, and is a dead end after that many looks.
constexpr double kLookSeconds = 0.5;
constexpr int kMostLooks = 120;
/// The main panel is at rest when nothing has covered it for that many looks.
constexpr int kQuietLooks = 3;
constexpr double kLoadingSeconds = 5;

/// The controls that lead on from each panel; the first that can be reached is tapped.
constexpr std::pair<std::string_view, std::string_view> kWaysOn[] = {
    {"UIDiePanel", "btn_retry"},
    {"UIBattleEndPanel", "btn_one"},
    {"UIStageRewardPanel_New", "btn_equip"},
    {"UICommentPanel", "UICommentPanel/btn_Close"},
    {"UISuperGiftPanel", "UISuperGiftPanel/btn_Close"},
    {"UINewPlayerGiftPanel", "UINewPlayerGiftPanel/btn_back"},
    {"UISigninPanel", "UISigninPanel/btn_back"},
    {"UIDialPanel", "UIDialPanel/btn_back"},
    {"UIErniePanel", "UIErniePanel/btn_back"},
    {"UIRandomPanel", "UIRandomPanel/btn_back"},
    {"UIOpenboxPanel", "UIOpenboxPanel/btn_get"},
    {"UIStorePanel", "btn_ProbAd_close"},
    {"UIStorePanel", "btn_ProbGold_close"},
    {"UIStorePanel", "_tog_Stage"},
    {"UIEquipPanel", "btn_CloseDetail"},
    {"UIEquipPanel", "_tog_Stage"},
    {"UITalentPanel", "_tog_Stage"},
    {"UISettingPanel", "DropdownList"},
    {"UISettingPanel", "_tog_Stage"},
};

/// Taps a control, or drags it onto another. False if it cannot be reached just now.
bool Touch(Driver& driver, std::string_view path, std::string_view target = {}) {
  if (!Sight(driver).CanTouch(path)) return false;
  const Vec2 from = Sight(driver).CentreOf(path);
  if (target.empty()) {
    driver.Tap(from);
  } else {
    const Vec2 to = Sight(driver).CentreOf(target);
    driver.Drag(from, to);
  }
  driver.Wait(kLookSeconds);
  return true;
}

/// Does what the tutorial's finger shows, short of starting the battle. False if it shows nothing of the kind.
bool FollowTutorial(Driver& driver) {
  if (Record().isGuideOver || !Sight(driver).Sees("NovComponentCon/Mask")) return false;
  switch (NoviceGuidePanel::instance->NovId) {
    case tutorial::kOpenEquipment: Touch(driver, "_tog_Weapon"); return true;
    case tutorial::kMergeDrones: Touch(driver, "BagRoot/#0", "BagRoot/#1"); return true;
    case tutorial::kEquipDrone:
      Touch(driver, IsEmpty(Record().BagItems.at(0)) ? "BagRoot/#1" : "BagRoot/#0", "Slot2");
      return true;
    case tutorial::kGoBack: Touch(driver, "_tog_Stage"); return true;
    default: return false;
  }
}

bool LeavePanel(Driver& driver) {
  const std::string top = TopPanel();
  return std::ranges::any_of(kWaysOn, [&](const auto& way) { return way.first == top && Touch(driver, way.second); });
}

bool FinishBattle(Driver& driver) {
  if (!IsInBattle()) return false;
  const double end = driver.Seconds() + kLongestBattle;
  PlayBattle(driver, kLongestBattle);
  if (driver.Seconds() >= end)
    throw std::runtime_error(fmt::format("stage {} does not end", Medium().currentSelectLevel));
  return true;
}

}  // namespace

bool IsInBattle() { return TopPanel() == "UIBattlePanel"; }

void ReturnToMenu(Driver& driver) {
  for (int looks = 0, quiet = 0; quiet < kQuietLooks; ++looks) {
    if (looks == kMostLooks) throw std::runtime_error(fmt::format("there is no way on from {}", TopPanel()));
    driver.Wait(kLookSeconds);
    const bool isCovered =
        driver.GetGame().IsShowing() || FinishBattle(driver) || FollowTutorial(driver) || LeavePanel(driver);
    quiet = isCovered || TopPanel() != "UIMainPanel" ? 0 : quiet + 1;
  }
}

void StartBattle(Driver& driver) {
  const Vec2 start = Sight(driver).PointToTouch("Btn_start");
  driver.Tap(start);
  if (!driver.WaitUntil(IsInBattle, kLoadingSeconds)) {
    throw std::runtime_error(fmt::format("the start button leads to {}, not to a battle", TopPanel()));
  }
}

}  // namespace driver
