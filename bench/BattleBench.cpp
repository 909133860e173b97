#include <fmt/core.h>

#include <array>

#include "FrameTimer.h"
#include "Timings.h"
#include "battle/flow/WaveManager.h"
#include "engine/render/Frame.h"

namespace bench {
namespace {

constexpr int kCrowd = 40;
constexpr int kSecond = driver::Driver::kFramesPerSecond;
constexpr int kRifle = 4;
const std::string kUndrawn = "A battle without drawing";

/// The blood and the effects pile up first; then frames are timed.
void HoldCrowdedBattle(benchmark::State& state, Playthrough& play, const std::string& what, int seconds) {
  for (int frame = 0; frame < 3 * kSecond; ++frame) {
    play.Fight(kCrowd);
    play.driver.Frame();
  }
  FrameTimer timer(play);
  const auto fight = [&] { play.Fight(kCrowd); };
  // Nothing has been drawn until now, so this frame bears the whole launch's share.
  timer.Frame(fight);
  timer.Hold(state, what, seconds * kSecond, fight);
}

/// Each road with another kind of stage and another gun, among them those with the largest effects.
void CrowdedBattle(benchmark::State& state) {
  constexpr std::array<std::pair<int, int>, 6> kStagesAndGuns{
      {{40, kRifle}, {44, 8}, {13, 10}, {23, 6}, {25, 9}, {33, 7}}};
  const auto [stage, gun] = kStagesAndGuns.at(state.range(0));
  for ([[maybe_unused]] auto once : state) {
    Playthrough play(Veteran(stage, gun));
    play.EnterBattle(stage);
    HoldCrowdedBattle(state, play, fmt::format("battle of 40 on road {}", state.range(0)), 7);
  }
}
SCENARIO(CrowdedBattle)->DenseRange(0, 5);

/// How much there is to draw, in corners of triangles.
std::size_t Weigh(engine::Frame& frame) {
  frame.Record(engine::World::Current(), 1);
  std::size_t weight = frame.quadVertices.size() / 4 * 6;
  for (const engine::Frame::Pass& pass : frame.passes) {
    for (const engine::Frame::MeshDraw& mesh : pass.meshes) weight += mesh.indexCount;
  }
  return weight;
}

/// Fights the stage's own waves for up to that many seconds, and calls `eachSecond` with how many have passed.
void FightWaves(Playthrough& play, int seconds, const std::function<void(int)>& eachSecond) {
  for (int frame = 1; frame <= seconds * kSecond && Playthrough::Shows("UIBattlePanel"); ++frame) {
    play.Fight(0);
    play.driver.Frame();
    if (frame % kSecond == 0) eachSecond(frame / kSecond);
  }
}

/// Looks through the last stages of the table, which are one of each kind, for the moment with the most to draw.
void HeaviestStage(benchmark::State& state) {
  constexpr int kLongestBattle = 70;
  constexpr int kLeadIn = 7;
  for ([[maybe_unused]] auto once : state) {
    std::tuple<std::size_t, int, int> heaviest;
    for (int stage = 43; stage <= 49; ++stage) {
      Playthrough play(Veteran(stage, kRifle));
      play.EnterBattle(stage);
      engine::Frame frame;
      FightWaves(play, kLongestBattle, [&](int second) {
        heaviest = std::max(heaviest, {Weigh(frame), stage, second});
      });
    }
    const auto [weight, stage, second] = heaviest;
    Playthrough play(Veteran(stage, kRifle));
    play.EnterBattle(stage);
    FightWaves(play, second - kLeadIn, [](int) {});
    HoldCrowdedBattle(state, play, fmt::format("battle in the heaviest stage ({}, at {} s)", stage, second), 8);
  }
}
SCENARIO(HeaviestStage);

/// The mean seconds of a frame with that crowd, once the pools have filled. The fallen are replaced within it.
double UndrawnFrame(int crowd) {
  constexpr int kStage = 40;
  constexpr int kFrames = 10 * kSecond;
  Playthrough play(Veteran(kStage, kRifle));
  play.EnterBattle(kStage);
  game::WaveManager::Instance()->BattleStop();
  const auto fight = [&] {
    for (int frame = 0; frame < kFrames; ++frame) {
      play.Fight(crowd);
      play.driver.Frame();
    }
  };
  fight();
  return SecondsOf(fight) / kFrames;
}

void UndrawnBattle(benchmark::State& state) {
  for ([[maybe_unused]] auto once : state) {
    std::vector<double> few;
    std::vector<double> many;
    for (int turn = 0; turn < 3; ++turn) {
      few.push_back(UndrawnFrame(kCrowd));
      many.push_back(UndrawnFrame(10 * kCrowd));
    }
    Report(kUndrawn, "40 enemies: times faster than real time", 1 / (kSecond * Median(few)), AtLeast(100));
    Report(kUndrawn, "a frame with 400 enemies, to one with 40", Median(many) / Median(few), AtMost(12));
    state.SetLabel(fmt::format("40 enemies {:.3f} ms, 400 enemies {:.3f}", 1000 * Median(few), 1000 * Median(many)));
  }
}
SCENARIO(UndrawnBattle);

}  // namespace
}  // namespace bench
