#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Controls.h"
#include "platform/LaunchOptions.h"

struct SDL_Window;
struct _SDL_Haptic;
union SDL_Event;

namespace platform {

/// The game's window, with an OpenGL ES 3 context that is current for as long as it lives.
class Window {
 public:
  /// Without a size it opens as large as fits the display. Throws a FatalError if there is no display or no context.
  Window(std::optional<Size> size, std::string_view iconPng);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Passes on what has happened since the last call. SIGINT, SIGTERM and SIGHUP arrive as a quit.
  void Dispatch(Controls& controls);
  /// Sleeps until something happens, or for a moment.
  void AwaitEvent();
  /// The window has been uncovered or resized since it was last presented.
  bool IsStale() const { return stale_; }

  /// In pixels.
  Size FramebufferSize() const;
  void Present();

  void Vibrate(int milliseconds);
  void OpenAddress(const std::string& address);
  void ShowPointer(bool shown);

 private:
  /// Keeps SDL running, and frees whatever it still holds in the end.
  struct Library {
    Library();
    ~Library();
  };

  bool Open(Size size, int samples);
  void OpenHaptics();
  void HandlePointer(const SDL_Event& event, Controls& controls);

  Library library_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  _SDL_Haptic* haptic_ = nullptr;
  /// The finger, or the mouse, that is down. All others are ignored until it lifts.
  std::optional<std::int64_t> holder_;
  bool stale_ = false;
};

}  // namespace platform
