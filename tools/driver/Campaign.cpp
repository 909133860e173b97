/*
 * Carries the player through the stages in turn by moving the game between menu and battle. Play
 * waits for a first panel, then hands each stage to PlayStage, which sets out from the menu, notes
 * gear and talents, fights, and returns to the menu until the stage is won or its tries are used
 * up. No stage counter is kept here: Record().stage says what comes next, so the loop moves on
 * only as the game raises it.
 */
#include "driver/Campaign.h"

#include <fmt/core.h>

#include <numeric>

#include "core/manager/Manager_Medium.h"
#include "driver/BattleBot.h"
#include "driver/Driver.h"
#include "driver/Outfitting.h"
#include "driver/State.h"
#include "driver/Wayfinding.h"

namespace driver {
namespace {

using namespace game;  // NOLINT(google-build-using-namespace)

constexpr double kLaunchSeconds = 60;

class Campaign {
 public:
  Campaign(Driver& driver, Campaigner who) : driver_(driver), who_(who) {}

  std::vector<StageReport> Play(int lastStage) {
    driver_.WaitUntil([] { return !TopPanel().empty(); }, kLaunchSeconds);
    // If the launch leads straight into a battle, that battle is kept, and the first try skips
    // SetOut.
    if (!IsInBattle()) ReturnToMenu(driver_);
    std::vector<StageReport> stages;
    while (Record().stage <= lastStage) {
      stages.push_back(PlayStage());
      if (!stages.back().IsWon()) break;
    }
    return stages;
  }

 private:
  StageReport PlayStage() {
    StageReport report{.stage = Record().stage};
    while (!report.IsWon() && std::ssize(report.tries) < kMostTries) {
      if (!IsInBattle()) SetOut();
      // Written anew for each try, so the finished report shows what the last one was fought with;
      // only the tries add up.
      report.kind = engine::NameOf(Medium().SelectLevelData->Kind());
      report.talents = std::reduce(Record().talentLvList.begin(), Record().talentLvList.end());
      report.worn.clear();
      for (const BagItemPtr& item : Record().EquipItems) report.worn.push_back(item ? *item : BagItem{});
      report.tries.push_back(Fight());
      ReturnToMenu(driver_);
    }
    return report;
  }

  void SetOut() {
    // The tutorial's last step lets no touch through but the one on the start button.
    if (Record().isGuideOver) Prepare();
    StartBattle(driver_);
    if (Medium().currentSelectLevel != Record().stage) {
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
    // The kills are a difference, so whatever the counter held before this fight is left out.
    const int killsBefore = Medium().currentLevelKillNum;
    PlayBattle(driver_, kLongestBattle, {.standsStill = who_ == Campaigner::Still},
               [&](const Glance& glance) { report.Watch(glance, start); });
    // PlayBattle also returns when its time is up, and then the battle is still on.
    if (IsInBattle()) throw std::runtime_error(fmt::format("stage {} does not end", Record().stage));
    report.won = TopPanel() == "UIBattleEndPanel";
    report.kills = Medium().currentLevelKillNum - killsBefore;
    return report;
  }

  Driver& driver_;
  Campaigner who_;
};

}  // namespace

std::vector<StageReport> PlayCampaign(Driver& driver, int lastStage, Campaigner who) {
  return Campaign(driver, who).Play(lastStage);
}

}  // namespace driver
