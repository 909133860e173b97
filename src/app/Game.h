#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/scene/World.h"
#include "platform/Controls.h"
#include "platform/DesktopDevice.h"
#include "platform/Interlude.h"
#include "platform/outside/OutsideServices.h"

namespace engine {
struct Journal;
}  // namespace engine

namespace app {

/// What the window's program and the driver give the game in different ways. All of it must outlive the game.
struct Surroundings {
  engine::Calendar& calendar;
  std::uint64_t seed = 0;
  engine::Journal* journal = nullptr;
};

/// One run of the game, with or without a window: its assets, its device, its world, and the advertisement that may be
/// covering that. Whoever owns it passes the time and the player's input in. A process has one at a time.
class Game final : public platform::Controls, public platform::Interlude {
 public:
  /// Throws a FatalError for bad settings, missing assets, or a data folder that cannot be used.
  Game(const platform::LaunchOptions& options, const Surroundings& surroundings);
  /// Does not save: Quit does.
  ~Game() override;

  /// Loads the first scene. The game is silent unless its world has been given an AudioOutput by then.
  void Start();
  /// Runs one frame of that much real time, unless the app is paused or has quit.
  void Frame(double seconds);

  bool IsPaused() const { return paused_; }
  bool HasQuit() const { return quit_; }
  /// The latest save failed: the reason has been printed, and the file holds what it held before. After Quit, the
  /// player has lost what changed since the last save that succeeded.
  bool SaveFailed() const;
  platform::DesktopDevice& GetDevice() { return device_; }
  engine::World& GetWorld() { return world_; }
  /// The world that the player sees and touches.
  engine::World& Shown() { return interlude_ ? *interlude_ : world_; }

  void Press(engine::Vec2 point) override;
  void Move(engine::Vec2 point) override;
  void Release() override;
  void Type(const std::string& text) override;
  void Backspace() override;
  void Enter() override;
  void SetPaused(bool paused) override;
  void Quit() override;

  void Begin(std::function<void()> build, std::function<void()> ended) override;
  void End() override;
  bool IsShowing() const override { return buildInterlude_ || interlude_; }

 private:
  void ProvideTo(engine::World& world);
  /// Worlds come and go only between frames.
  void SettleInterlude();
  void OpenInterlude();
  void CloseInterlude();

  std::string firstScene_;
  Surroundings surroundings_;
  platform::DesktopDevice device_;
  engine::AssetFolders assets_;
  platform::OutsideServices outside_;
  engine::World world_;

  std::unique_ptr<engine::World> interlude_;
  std::function<void()> buildInterlude_;
  std::function<void()> afterInterlude_;
  bool interludeOver_ = false;

  engine::Vec2 finger_{0};
  bool paused_ = false;
  bool quit_ = false;
};

}  // namespace app
