#include <fmt/core.h>

#include <csignal>
#include <sstream>

#include "battle/player/Player.h"
#include "core/save/PlayerInformation.h"
#include "driver/Sight.h"
#include "support/BattleTest.h"
#include "support/Process.h"

namespace {

using engine::Vec2;
using support::Json;
using support::VirtualDisplay;

/// A quarter of the canvas each way: the battle runs in real time, and should not wait for a software rasteriser.
constexpr float kWindowScale = 0.25f;
constexpr auto kLongestPlay = std::chrono::minutes(20);

std::string MoveTo(Vec2 point) {
  return fmt::format("mousemove --window %1 {:.0f} {:.0f} ", point.x * kWindowScale, point.y * kWindowScale);
}

std::string Click(Vec2 point) { return MoveTo(point) + "click 1 "; }

/// Fires while it takes the soldier across the road and back.
std::string Sweep() {
  constexpr Vec2 kGrip(360, 960);
  std::string commands = MoveTo(kGrip) + "mousedown 1 ";
  for (const float steps : {1, 2, 3, 2, 1, 0, -1, -2, -3, -2, -1, 0})
    commands += "sleep 0.2 " + MoveTo(kGrip + Vec2(steps * 80, 0));
  return commands + "mouseup 1 ";
}

/// The real program in a real window, played blind by xdotool. What it reports to its attribution file tells how far it
/// has come, so nothing depends on how fast the machine is.
class PlaythroughTest : public support::BattleTest {
 protected:
  /// Loses a battle without a window, to see where the buttons are.
  void Rehearse() {
    EnterBattle(1);
    Fighter().HPDown(1'000'000, game::DamageType::Normal);
    Do({"until UIDiePanel 10", "wait 1"});
    revive = driver::Sight(GetDriver()).PointToTouch("btn_ad2re");
    Do({"until UIBattleEndPanel 10", "wait 3"});
    claim = driver::Sight(GetDriver()).PointToTouch("btn_one");
    Kill();
    std::filesystem::remove_all(dataFolder.Path());
  }

  /// The parameters of the first such event; null while there is none.
  Json Reported(const std::string& name, const std::string& stage) const {
    std::istringstream lines(dataFolder.Read("attribution.jsonl"));
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
      Json event = Json::parse(line);
      if (event["name"] == name && event["params"]["id"] == stage) return event["params"];
    }
    return nullptr;
  }

  void RepeatUntilReported(const std::string& commands, const std::string& name, const std::string& stage) const {
    for (const auto end = std::chrono::steady_clock::now() + kLongestPlay; Reported(name, stage).is_null();) {
      if (std::chrono::steady_clock::now() > end) throw std::runtime_error("the game never reported " + name);
      VirtualDisplay::Xdotool(commands);
    }
  }

  Vec2 revive{0};
  Vec2 claim{0};
};

TEST_F(PlaythroughTest, ANewPlayerWinsABattleInTheRealWindowAndQuits) {
  Rehearse();
  const VirtualDisplay display;
  support::Process game({"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "ALSOFT_DRIVERS=null",
                         support::Program("grimvale"), "--data-dir", dataFolder.Path(), "--config",
                         overlay.Path() / "config.json", "--size", "180x320"});

  // The game's chance is not the test's, so should the soldier fall, he watches a video and gets up again.
  RepeatUntilReported(Sweep() + Click(revive), "stage_end", "1");
  ASSERT_EQ(Reported("stage_end", "1")["result"], "3") << "the battle was lost";
  // The menu reports the next stage as it lays that stage's road behind itself.
  RepeatUntilReported(Click(claim) + "sleep 0.5", "stage_start", "2");
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_THAT(game.Errors(), testing::Not(testing::HasSubstr("fault")));

  Launch();
  EXPECT_EQ(Save()["stage"], 2);
  EXPECT_EQ(Save()["EnterGame"], true);
  EXPECT_GT(Save()["money"], game::PlayerInformation::NewGame({}).money);
}

}  // namespace
