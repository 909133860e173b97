#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/audio/AudioOutput.h"
#include "engine/render/Screen.h"
#include "engine/scene/Journal.h"
#include "platform/Calendars.h"
#include "platform/HeadlessContext.h"

namespace driver {

struct Options {
  platform::LaunchOptions launch;
  std::uint64_t seed = 0;
  /// The local time at launch; without one, the machine's.
  std::optional<engine::DateTime> clock;
  /// JSON objects, merged in turn over a new player's record to make the save that the game starts from.
  std::vector<std::string> savePatches;
  /// Takes all the sound of the run, if there is one. It must outlive the driver.
  engine::AudioOutput* sound = nullptr;
};

/// The game without a window, on frames of 1/60 s that pass only when asked. It can do only what a player can; the
/// commands (Commands.h) and the bots are written on top of it.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;

  /// Loads the first scene, and runs no frame.
  explicit Driver(const Options& options);

  app::Game& GetGame() { return game_; }
  /// For the bots' choices, which must not disturb the game's own chance.
  engine::Random& Dice() { return dice_; }
  /// Since launch, paused or not.
  double Seconds() const { return static_cast<double>(frames_) / kFramesPerSecond; }

  void Frame();
  void Wait(double seconds);
  /// Runs frames until `reached` holds. False if it still does not after that long.
  bool WaitUntil(const std::function<bool()>& reached, double seconds);

  // One pointer event and one frame each. Points are canvas units from the top left.
  void Down(engine::Vec2 point);
  void Move(engine::Vec2 point);
  void Up();

  void Tap(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to);

  /// The first call makes the OpenGL context; a run that takes no picture needs none.
  engine::Picture Draw();
  /// What the game has done to the outside world since the last call.
  std::vector<engine::Journal::Entry> TakeJournal() { return std::exchange(journal_.entries, {}); }

 private:
  platform::Size pictureSize_;
  platform::ScriptedCalendar calendar_;
  engine::Journal journal_;
  engine::Random dice_;
  std::int64_t frames_ = 0;
  std::optional<platform::HeadlessContext> context_;
  std::optional<engine::Screen> screen_;
  app::Game game_;
};

}  // namespace driver
