#include <optional>
#include <random>

#include "app/Game.h"
#include "engine/audio/Speakers.h"
#include "engine/render/Screen.h"
#include "platform/Calendars.h"
#include "platform/CommandLine.h"
#include "platform/FramePacer.h"
#include "platform/Window.h"

namespace {

void Show(app::Game& game, engine::Screen& screen, platform::Window& window) {
  const platform::Size size = window.FramebufferSize();
  screen.Draw(game.Shown(), size.width, size.height);
  window.Present();
}

void Play(app::Game& game, engine::Screen& screen, platform::Window& window) {
  platform::FramePacer pacer;
  while (!game.HasQuit()) {
    if (game.IsPaused()) {
      if (window.IsStale()) Show(game, screen, window);
      window.AwaitEvent();
      pacer.Restart();
    }
    // The sleep comes before the input is read, so that a frame shows the finger where it is now.
    const double seconds = pacer.NextFrame(game.GetWorld().targetFrameRate);
    window.Dispatch(game);
    game.Frame(seconds);
    if (!game.IsPaused() && !game.HasQuit()) Show(game, screen, window);
  }
}

int Run(int argc, char** argv) {
  platform::LaunchOptions options;
  if (!platform::CommandLine("grimvale", "A one-finger zombie road shooter.", options).Parse(argc, argv)) return 0;

  // These outlive the game, but open after it: bad settings should be told of before a window appears.
  std::optional<platform::Window> window;
  std::optional<engine::Screen> screen;
  std::unique_ptr<engine::AudioOutput> speakers;
  platform::SystemCalendar calendar;
  app::Game game(options, {.calendar = calendar, .seed = std::random_device()()});
  window.emplace(options.size, engine::assets::Read("Sprites/app_icon.png"));
  screen.emplace();
  game.GetDevice().Attach(*window);
  speakers = engine::OpenSpeakers();
  if (speakers) game.GetWorld().Provide<engine::AudioOutput>(*speakers);

  game.Start();
  try {
    Play(game, *screen, *window);
  } catch (const std::exception&) {
    // A broken asset ends the game, but need not cost the player what has been won since the last save.
    game.Quit();
    throw;
  }
  // Whoever started the game must not take a quit that lost progress for one that kept it.
  return game.SaveFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  return platform::RunProgram("grimvale", [&] { return Run(argc, argv); });
}
