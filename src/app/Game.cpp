/*
 * Drives one run of the game, passing time and touches to whichever world is shown: the game's
 * own, or a second one that covers it during an interlude. Begin and End only note what is wanted.
 * Frame acts on it after the shown world has finished its frame, so no world is destroyed while it
 * is running. Pausing holds all of this up, and quitting ends it for good.
 */
#include "app/Game.h"

#include "core/manager/Manager_Medium.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Journal.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/Pointer.h"
#include "platform/Environment.h"

namespace app {
namespace {

using engine::Keyboard;
using engine::Pointer;
using engine::World;

std::vector<std::string> AssetFoldersFor(const platform::LaunchOptions& options) {
  const std::string shipped = platform::environment::AssetFolder();
  const std::string packed = platform::environment::PackedFolder();
  if (options.overlay.empty()) return {shipped, packed};
  return {options.overlay, shipped, packed};
}

bool ReadsChinese() {
  // Instance may still be absent when this is called; until it is there, the answer is no.
  return game::Manager_Medium::Instance && game::Record().GameLanguage == game::LanguageEnum::Chinese;
}

void Pause(World& world, bool paused) {
  // Drops the touch in progress, as its release may come during the pause and would not be passed
  // on.
  if (paused) world.Get<Pointer>().Cancel();
  world.SetPaused(paused);
}

}  // namespace

// The members are built in the order of their declaration: outside_ needs device_, and world_
// comes after all that it is provided with, so it is also destroyed before them.
Game::Game(const platform::LaunchOptions& options, const Surroundings& surroundings)
    : firstScene_(options.scene),
      surroundings_(surroundings),
      device_(options),
      assets_(AssetFoldersFor(options)),
      outside_(device_, ReadsChinese),
      world_(surroundings.seed) {
  ProvideTo(world_);
  outside_.ProvideTo(world_);
}

Game::~Game() = default;

// Serves the game's world and each interlude's. The outside services go to the game's world alone.
void Game::ProvideTo(World& world) {
  world.Provide<engine::Calendar>(surroundings_.calendar);
  world.Provide<platform::Device>(device_);
  world.Provide<platform::Interlude>(*this);
  if (surroundings_.journal) world.Provide<engine::Journal>(*surroundings_.journal);
}

void Game::Start() { world_.Get<engine::Scenes>().LoadNow(firstScene_); }

void Game::Frame(double seconds) {
  // Polled even while the game is paused or has quit.
  outside_.Poll();
  if (paused_ || quit_) return;
  Shown().Frame(seconds);
  SettleInterlude();
}

void Game::Press(engine::Vec2 point) {
  // Remembered during a pause too, because Release is given no point and lifts the finger at the
  // last one known.
  finger_ = platform::ToScreen(point);
  if (!paused_) Shown().Get<Pointer>().Down(finger_);
}

void Game::Move(engine::Vec2 point) {
  finger_ = platform::ToScreen(point);
  if (!paused_) Shown().Get<Pointer>().Move(finger_);
}

void Game::Release() {
  if (!paused_) Shown().Get<Pointer>().Up(finger_);
}

void Game::Type(const std::string& text) { Shown().Get<Keyboard>().Type(text); }
void Game::Backspace() { Shown().Get<Keyboard>().Press(Keyboard::Key::Backspace); }
void Game::Enter() { Shown().Get<Keyboard>().Press(Keyboard::Key::Enter); }

// The exchange stores the new state and yields the old one, so repeating a state does nothing.
// After Quit the state no longer changes.
void Game::SetPaused(bool paused) {
  // Under an interlude the game's own world is paused already, and stays so.
  if (!quit_ && std::exchange(paused_, paused) != paused) Pause(Shown(), paused);
}

void Game::Quit() {
  // Goes to the game's own world even when an interlude is showing, and only once.
  if (!std::exchange(quit_, true)) world_.Quit();
}

bool Game::SaveFailed() const {
  const auto& medium = game::Manager_Medium::Instance;
  return medium && medium->save && medium->save->Failing();
}

void Game::Begin(std::function<void()> build, std::function<void()> ended) {
  // A request made while one is showing is dropped, and its `ended` is never called.
  if (IsShowing()) return;
  buildInterlude_ = std::move(build);
  afterInterlude_ = std::move(ended);
}

void Game::End() { interludeOver_ = IsShowing(); }

void Game::SettleInterlude() {
  // Opening comes first, so a Begin and an End within one frame still build the interlude and then
  // close it, and `ended` is called.
  if (buildInterlude_) OpenInterlude();
  if (std::exchange(interludeOver_, false)) CloseInterlude();
}

void Game::OpenInterlude() {
  Pause(world_, true);
  // A new world makes itself the current one; outside its own frames that has to be the game's again.
  const World::Scope scope(world_);
  interlude_ = std::make_unique<World>(surroundings_.seed);
  ProvideTo(*interlude_);
  // Emptied before it runs, so it is built once; IsShowing stays true through interlude_.
  engine::faults::Guard(nullptr, std::exchange(buildInterlude_, nullptr));
}

void Game::CloseInterlude() {
  interlude_.reset();
  Pause(world_, false);
  // By now IsShowing is false, so the callback may begin another interlude. The exchange comes
  // before the call and thus cannot wipe what that Begin stores.
  if (afterInterlude_) engine::faults::Guard(nullptr, std::exchange(afterInterlude_, nullptr));
}

}  // namespace app
