// The real program in a real window, on an X server of its own, watched from the outside by window/Probe.cpp.
#include <fmt/core.h>

#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

#include "Figures.h"
#include "Playthrough.h"
#include "Timings.h"
#include "driver/Sight.h"
#include "support/Process.h"

namespace bench {
namespace {

using support::VirtualDisplay;

const std::string kWindow = "The real window";
constexpr int kStage = 47;
constexpr int kGun = 4;
// 540 is the window width that Player::Command asks for, so this factor turns canvas units into
// window pixels, for y as well as x. If that size changes, this number has to change with it, or
// the clicks land beside the controls.
const float kPixelsPerUnit = 540 / engine::kCanvasSize.x;

// Reads the clock that the probe prints. On Linux the steady clock is common to all processes, so
// a frame's time can have a start taken here subtracted from it.
double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

/// A program under the probe. Its sound is decoded and mixed, but goes nowhere.
class Watched {
 public:
  struct Frame {
    double shownAt;
    double slept;
  };

  // startedAt_ is declared before process_ and so is set first: the time needed to start the
  // process counts towards the launch.
  explicit Watched(const std::vector<std::string>& command) : startedAt_(Now()), process_(UnderProbe(command)) {}

  std::vector<Frame> Frames() const {
    std::vector<Frame> frames;
    std::istringstream lines(process_.Output());
    // Parses the whole output afresh on each call and stops at the first pair that cannot be read.
    // No output yet gives an empty list.
    for (Frame frame{}; lines >> frame.shownAt >> frame.slept;) frames.push_back(frame);
    return frames;
  }

  /// Waits for that frame, counted from 1, and answers how long after the start it was shown.
  double SecondsToFrame(std::size_t frame) const {
    // A program that fails to show enough frames in time is reported through its own error output.
    // The frame must be at least 1, as it is turned into an index below.
    if (!support::Eventually([&] { return Frames().size() >= frame; })) throw std::runtime_error(process_.Errors());
    return Frames()[frame - 1].shownAt - startedAt_;
  }

  double PeakMegabytes() const {
    // The entry in /proc exists only while the program does, so this has to be asked before the
    // Watched goes.
    std::ifstream status(fmt::format("/proc/{}/status", process_.Id()));
    // Skips word by word to the label of the peak resident memory. The number after it is in
    // kilobytes: 204800 gives 200.
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
  }

  // The processor time of all the program's threads together since it started. A share of a span
  // therefore needs two readings and their difference.
  double ProcessorSeconds() const {
    clockid_t clock = 0;
    timespec time{};
    if (clock_getcpuclockid(process_.Id(), &clock) != 0 || clock_gettime(clock, &time) != 0) {
      throw std::runtime_error(process_.Errors());
    }
    return static_cast<double>(time.tv_sec) + 1e-9 * static_cast<double>(time.tv_nsec);
  }

 private:
  static std::vector<std::string> UnderProbe(std::vector<std::string> command) {
    // Going through env sets the variables for the watched program alone. It then replaces itself
    // with that program under the same process id, which PeakMegabytes and ProcessorSeconds depend
    // on.
    command.insert(command.begin(),
                   {"env", "ALSOFT_DRIVERS=null", "LD_PRELOAD=" + support::Program("grimvale-probe.so")});
    return command;
  }

  double startedAt_;
  support::Process process_;
};

std::vector<std::string> BareCommand() { return {support::Program("grimvale-bare")}; }

/// A save for the real program, and what a run without a window finds out about it.
class Player {
 public:
  /// With no save, a new player.
  Player(const std::string& save, const std::string& firstPanel) {
    Playthrough play(save);
    if (!save.empty()) std::filesystem::copy(play.dataFolder.Path(), folder_.Path());
    play.Await(firstPanel);
    // Turns the game's time into a frame count that SecondsToFrame can wait for: at 60 frames a
    // second, 2.5 seconds would be frame 150.
    firstPlayableFrame = std::lround(play.driver.Seconds() * driver::Driver::kFramesPerSecond);
  }

  // The command points at this player's own folder, so the Player must outlive the program started
  // with it.
  std::vector<std::string> Command() const {
    return {support::Program("grimvale"), "--size", "540x960", "--data-dir", folder_.Path()};
  }

  std::size_t firstPlayableFrame = 0;

 private:
  support::TempFolder folder_;
};

void Launch(benchmark::State& state) {
  constexpr int kTurns = 5;
  for ([[maybe_unused]] auto once : state) {
    const VirtualDisplay display;
    std::vector<double> bare;
    std::vector<double> intoBattle;
    std::vector<double> intoMenu;
    const auto launch = [](const Player& player) {
      return Watched(player.Command()).SecondsToFrame(player.firstPlayableFrame);
    };
    // This fills the shader cache.
    launch(Player({}, "UIBattlePanel"));
    // Each turn launches all three, so that a slow spell of the machine falls on both sides of the
    // ratios.
    for (int turn = 0; turn < kTurns; ++turn) {
      bare.push_back(Watched(BareCommand()).SecondsToFrame(1));
      intoBattle.push_back(launch(Player({}, "UIBattlePanel")));
      intoMenu.push_back(launch(Player(Veteran(kStage, kGun), "UIMainPanel")));
    }
    // The median of five is the third in order. A bare window at 0.20 s and a battle at 0.35 s
    // give 1.75, which is within the limit.
    Report(kWindow, "launch into the first battle, to a bare window's", Median(intoBattle) / Median(bare), AtMost(2));
    Report(kWindow, "launch into the menu, to a bare window's", Median(intoMenu) / Median(bare), AtMost(2));
    state.SetLabel(fmt::format("bare {:.0f} ms, battle {:.0f}, menu {:.0f}", 1000 * Median(bare),
                               1000 * Median(intoBattle), 1000 * Median(intoMenu)));
  }
}
SCENARIO(Launch);

// In xdotool, %1 is the first window of its window stack, and the coordinates count from that
// window's corner. The trailing space lets commands be joined end to end.
std::string PointAt(engine::Vec2 point) {
  return fmt::format("mousemove --window %1 {:.0f} {:.0f} ", point.x * kPixelsPerUnit, point.y * kPixelsPerUnit);
}

/// The mouse's way through the tabs and the daily offers and over all six roads into a battle, found without a window.
std::string TourOfMenus(const std::string& save) {
  constexpr double kStay = 0.7;
  std::vector<std::string> controls{"_tog_Store", "_tog_Weapon", "_tog_Skill", "_tog_Setting", "_tog_Stage"};
  controls.insert(controls.end(), {"Btn_signin", "UISigninPanel/btn_back", "Btn_dial", "UIDialPanel/btn_back",
                                   "Btn_random", "UIRandomPanel/btn_back", "Btn_ernie", "UIErniePanel/btn_back"});
  // Each of the five taps changes the road once, which makes six with the road shown before them.
  controls.insert(controls.end(), 5, "Btn_lastStage");
  controls.emplace_back("UIMainPanel/Btn_start");

  Playthrough play(save);
  play.Await("UIMainPanel");
  std::string tour;
  for (const std::string& control : controls) {
    // A change of road happens under a black cover.
    const double stay = control.ends_with("Stage") || control.ends_with("start") ? 2 * kStay : kStay;
    play.driver.Wait(stay);
    // The control is looked up only after the wait, and then really tapped, so that the next one
    // is sought on the screen this tap leads to. The script repeats the same wait and click in the
    // window.
    const engine::Vec2 point = driver::Sight(play.driver).PointToTouch(control);
    play.driver.Tap(point);
    tour += fmt::format("sleep {} {} click 1 ", stay, PointAt(point));
  }
  return tour;
}

/// Holds the trigger and sweeps the lane.
std::string Sweep(double seconds) {
  constexpr double kStep = 0.05;
  std::string sweep = PointAt({360, 900}) + "mousedown 1 ";
  // Eighteen seconds make about 360 steps. The sine takes some 63 steps, a little over three
  // seconds, to swing x between 160 and 560 and back. The button is still down when the script
  // ends.
  for (int step = 0; step * kStep < seconds; ++step) {
    sweep += PointAt({360 + 200 * std::sin(0.1 * step), 900}) + fmt::format("sleep {} ", kStep);
  }
  return sweep;
}

void ReportPace(const std::vector<Watched::Frame>& frames, std::size_t first) {
  const double seconds = frames.back().shownAt - frames.at(first).shownAt;
  double slept = 0;
  // Starts one past `first`, because the sleep printed with a frame came before it, and that of
  // `first` lies outside the measured time. The frame rate likewise counts gaps: from index 100 to
  // the last of 1,181 frames there are 1,080.
  for (std::size_t i = first + 1; i < frames.size(); ++i) slept += frames[i].slept;
  Report(kWindow, "frames a second in a battle", static_cast<double>(frames.size() - 1 - first) / seconds, AtLeast(59));
  Report(kWindow, "percent of that time asleep", 100 * slept / seconds, AtLeast(1));
}

void Playing(benchmark::State& state) {
  constexpr double kPauseSeconds = 2;
  for ([[maybe_unused]] auto once : state) {
    const VirtualDisplay display;
    // The lambda ends the bare program's Watched before the game is started.
    const double bareMegabytes = [] {
      const Watched bare(BareCommand());
      bare.SecondsToFrame(1);
      return bare.PeakMegabytes();
    }();

    const std::string save = Veteran(kStage, kGun);
    const std::string tour = TourOfMenus(save);
    const Player player(save, "UIMainPanel");
    const Watched game(player.Command());
    game.SecondsToFrame(player.firstPlayableFrame);
    // The game needs the focus to run at all. The last sleep leaves time for the battle to open
    // before its frames are counted.
    VirtualDisplay::Xdotool("windowfocus %1 " + tour + "sleep 2");
    // The number of frames so far is also the index of the next one, the first of the sweep.
    const std::size_t first = game.Frames().size();
    VirtualDisplay::Xdotool(Sweep(18));
    ReportPace(game.Frames(), first);
    Report(kWindow, "peak megabytes above a bare window's, after the menus, six roads and a battle",
           game.PeakMegabytes() - bareMegabytes, AtMost(60));

    // The game pauses when it loses the focus; window 0 is none.
    VirtualDisplay::Xdotool("mouseup 1 windowfocus 0 sleep 0.5");
    const double before = game.ProcessorSeconds();
    Sleep(kPauseSeconds);
    // Using 0.01 s of processor time over the two seconds would be 0.5 percent.
    Report(kWindow, "percent of one core while paused", 100 * (game.ProcessorSeconds() - before) / kPauseSeconds,
           AtMost(1));
    state.SetLabel(fmt::format("bare {:.0f} MB, game {:.0f}", bareMegabytes, game.PeakMegabytes()));
  }
}
SCENARIO(Playing);

}  // namespace
}  // namespace bench
