#include "driver/Campaign.h"

#include <fmt/core.h>

#include <numeric>

#include "core/manager/Manager_Medium.h"
#include "driver/BattleBot.h"
#include "driver/Driver.h"
#include "driver/Outfitting.h"
#include "driver/Sight.h"
#include "driver/State.h"
#include "menus/tutorial/NoviceGuidePanel.h"
#include "menus/tutorial/TutorialSteps.h"

namespace driver {
namespace {

using namespace game;  // NOLINT(google-build-using-namespace)

constexpr double kLongestBattle = 3600;
/// The bot looks at a menu this often, and calls it a dead end after that many looks.
constexpr double kLookSeconds = 0.5;
constexpr int kMostLooks = 120;
/// The main panel is at rest when nothing has covered it for that many looks.
constexpr int kQuietLooks = 3;

/// The button that leads on from each panel that may come between a battle and the main panel.
constexpr std::pair<std::string_view, std::string_view> kWaysOn[] = {
    {"UIDiePanel", "btn_retry"},
    {"UIBattleEndPanel", "btn_one"},
    {"UIStageRewardPanel_New", "btn_equip"},
    {"UICommentPanel", "UICommentPanel/btn_Close"},
    {"UISuperGiftPanel", "UISuperGiftPanel/btn_Close"},
    {"UIEquipPanel", "_tog_Stage"},
    {"UITalentPanel", "_tog_Stage"},
};

class Campaign {
 public:
  Campaign(Driver& driver, Campaigner who) : driver_(driver), who_(who) {}

  std::vector<StageReport> Play(int lastStage) {
    driver_.WaitUntil([] { return !TopPanel().empty(); }, kLookSeconds * kMostLooks);
    if (!IsInBattle()) GoOn();
    std::vector<StageReport> stages;
    while (Record().stage <= lastStage) {
      stages.push_back(PlayStage());
      if (!stages.back().IsWon()) break;
    }
    return stages;
  }

 private:
  static bool IsInBattle() { return TopPanel() == "UIBattlePanel"; }

  StageReport PlayStage() {
    StageReport report{.stage = Record().stage};
    while (!report.IsWon() && std::ssize(report.tries) < kMostTries) {
      if (!IsInBattle()) SetOut();
      report.kind = engine::NameOf(Medium().SelectLevelData->Kind());
      report.talents = std::reduce(Record().talentLvList.begin(), Record().talentLvList.end());
      report.worn.clear();
      for (const BagItemPtr& item : Record().EquipItems) report.worn.push_back(item ? *item : BagItem{});
      report.tries.push_back(Fight());
      GoOn();
    }
    return report;
  }

  void SetOut() {
    // The tutorial's last step lets no touch through but the one on the start button.
    if (Record().isGuideOver) Prepare();
    const Vec2 start = Sight(driver_).PointToTouch("Btn_start");
    driver_.Tap(start);
    if (!driver_.WaitUntil(IsInBattle, kLookSeconds * kMostLooks) || Medium().currentSelectLevel != Record().stage) {
      throw std::runtime_error(fmt::format("stage {} does not start", Record().stage));
    }
  }

  void Prepare() {
    if (who_ != Campaigner::Frugal) {
      ImproveGear(driver_);
      return TrainTalents(driver_);
    }
    const PlayerInformation beginner = PlayerInformation::NewGame({});
    for (const int place : {slot::kFirstWeapon, slot::kSecondWeapon}) {
      TakeUpAgain(driver_, beginner.EquipItems[place]->Id, place);
    }
  }

  BattleReport Fight() {
    BattleReport report;
    const double start = Time::Now();
    const int killsBefore = Medium().currentLevelKillNum;
    PlayBattle(driver_, kLongestBattle, {.standsStill = who_ == Campaigner::Still},
               [&](const Glance& glance) { report.Watch(glance, start); });
    if (IsInBattle()) throw std::runtime_error(fmt::format("stage {} does not end", Record().stage));
    report.won = TopPanel() == "UIBattleEndPanel";
    report.kills = Medium().currentLevelKillNum - killsBefore;
    return report;
  }

  /// Through whatever comes, until the main panel waits for the next battle.
  void GoOn() {
    for (int looks = 0, quiet = 0; quiet < kQuietLooks; ++looks) {
      if (looks == kMostLooks) throw std::runtime_error(fmt::format("there is no way on from {}", TopPanel()));
      driver_.Wait(kLookSeconds);
      const bool isCovered = driver_.GetGame().IsShowing() || FollowTutorial() || LeavePanel();
      quiet = isCovered || TopPanel() != "UIMainPanel" ? 0 : quiet + 1;
    }
  }

  /// Does what the tutorial's finger shows, short of starting the battle. False if it shows nothing of the kind.
  bool FollowTutorial() {
    if (Record().isGuideOver || !Sight(driver_).Sees("NovComponentCon/Mask")) return false;
    switch (NoviceGuidePanel::instance->NovId) {
      case tutorial::kOpenEquipment: Touch("_tog_Weapon"); return true;
      case tutorial::kMergeDrones: Touch("BagRoot/#0", "BagRoot/#1"); return true;
      case tutorial::kEquipDrone:
        Touch(IsEmpty(Record().BagItems.at(0)) ? "BagRoot/#1" : "BagRoot/#0", "Slot2");
        return true;
      case tutorial::kGoBack: Touch("_tog_Stage"); return true;
      default: return false;
    }
  }

  bool LeavePanel() {
    for (const auto& [panel, button] : kWaysOn) {
      if (panel == TopPanel()) return Touch(button);
    }
    return false;
  }

  /// Taps a control, or drags it onto another. False if it cannot be reached just now.
  bool Touch(std::string_view path, std::string_view target = {}) {
    if (!Sight(driver_).CanTouch(path)) return false;
    const Vec2 from = Sight(driver_).CentreOf(path);
    if (target.empty()) {
      driver_.Tap(from);
    } else {
      const Vec2 to = Sight(driver_).CentreOf(target);
      driver_.Drag(from, to);
    }
    driver_.Wait(kLookSeconds);
    return true;
  }

  Driver& driver_;
  Campaigner who_;
};

}  // namespace

std::vector<StageReport> PlayCampaign(Driver& driver, int lastStage, Campaigner who) {
  return Campaign(driver, who).Play(lastStage);
}

}  // namespace driver
