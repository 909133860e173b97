/*
 * Opens a window with an OpenGL ES 3 context through SDL, and turns SDL's events into calls on
 * Controls. Dispatch empties the event queue, and passes what it does not handle itself to
 * HandlePointer, which maps window positions to the canvas and lets one pointer at a time hold the
 * press. Dispatch marks the window stale when it has changed, and Present clears the mark. A
 * hang-up comes in through a flag that the signal handler sets and Dispatch looks at.
 */
#include "platform/Window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <stb_image.h>

#include <csignal>
#include <limits>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Faults.h"
#include "platform/Environment.h"

namespace platform {
namespace {

using engine::kCanvasSize;
using engine::Vec2;

constexpr Size kSmallest{180, 320};
/// Leaves room for a title bar.
constexpr float kShareOfDisplay = 0.92f;
constexpr float kRumbleStrength = 0.6f;
/// A signal that another thread took does not wake the window, so it looks again after this long.
constexpr int kLongestWaitMs = 250;
// Stands for the mouse in holder_, which otherwise holds SDL's finger ids. It is the lowest 64-bit
// value, to keep it apart from them.
constexpr std::int64_t kMouse = std::numeric_limits<std::int64_t>::min();

// A signal handler may do little more than set a flag of this type, so the quit itself is left to
// Dispatch. It is never cleared: every later Dispatch asks to quit again.
volatile std::sig_atomic_t hungUp = 0;

extern "C" void OnHangUp(int /*signal*/) { hungUp = 1; }

/// Closing the terminal that the game was started from ends it as SIGTERM does, unless it was started to outlive it.
void QuitOnHangUp() {
  if (environment::IgnoresHangUps()) return;
  struct sigaction quit {};
  quit.sa_handler = OnHangUp;
  sigemptyset(&quit.sa_mask);
  sigaction(SIGHUP, &quit, nullptr);
}

/// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
std::string DisplayDrivers() {
  if (std::string chosen = environment::Variable("SDL_VIDEODRIVER"); !chosen.empty()) return chosen;
  const bool hasWayland = !environment::Variable("WAYLAND_DISPLAY").empty();
  // SDL tries the drivers in the order of the list, so with both displays at hand X11 goes first
  // and Wayland is the fallback.
  if (!environment::Variable("DISPLAY").empty()) return hasWayland ? "x11,wayland" : "x11";
  if (hasWayland) return "wayland";
  throw engine::FatalError("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

// The smaller ratio, so that the whole canvas fits and the room left over in the other direction
// becomes bars.
float ScaleToFit(Vec2 room) { return std::min(room.x / kCanvasSize.x, room.y / kCanvasSize.y); }

Size FitDisplay() {
  // Starts as the canvas's own size, which stands if SDL cannot tell the bounds.
  SDL_Rect usable{0, 0, static_cast<int>(kCanvasSize.x), static_cast<int>(kCanvasSize.y)};
  SDL_GetDisplayUsableBounds(0, &usable);
  // A whole multiple of 9 by 16 leaves no bars.
  const int unit = static_cast<int>(kCanvasSize.x / 9 * ScaleToFit(Vec2(usable.w, usable.h) * kShareOfDisplay));
  // With a 9 by 16 canvas and 1920 by 1080 usable, the height leaves 993.6, which is 62 whole
  // units of 16: the window is 558 by 992.
  return {9 * unit, 16 * unit};
}

void SetIcon(SDL_Window* window, std::string_view png) {
  Size size;
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()),
                                          &size.width, &size.height, nullptr, STBI_rgb_alpha);
  if (!pixels) return;
  // The surface borrows the pixels and does not copy them, so they must be freed after it. A row
  // is 4 * width bytes because stb_image was asked for four channels, whatever the PNG has.
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, size.width, size.height, 32, 4 * size.width, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
  stbi_image_free(pixels);
}

}  // namespace

Window::Library::Library() {
  // SDL only takes a signal that has its default action, and a shell starts background programs with SIGINT ignored.
  std::signal(SIGINT, SIG_DFL);
  QuitOnHangUp();
  // SDL reads the driver hint while it starts the video, so it has to be set before SDL_Init.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers().c_str());
  SDL_SetHint(SDL_HINT_APP_NAME, "Grimvale");
  // Otherwise SDL would report a touch a second time as a mouse event, and one tap would reach
  // HandlePointer from two sources.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a press, instead of being
  // swallowed.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw engine::FatalError(fmt::format("cannot open the display: {}", SDL_GetError()));
  }
}

// library_ is declared before the other members, so this runs after ~Window has released the
// window, the context and the haptic device. It also runs if the constructor of Window throws once
// library_ is made.
Window::Library::~Library() { SDL_Quit(); }

Window::Window(std::optional<Size> size, std::string_view iconPng) {
  if (!size) size = FitDisplay();
  // Four samples first, then none. A failed Open leaves window_ null, so the second try starts
  // afresh.
  if (!Open(*size, 4) && !Open(*size, 0)) {
    throw engine::FatalError(fmt::format("this display has no OpenGL ES 3: {}", SDL_GetError()));
  }
  SDL_GL_SetSwapInterval(1);
  // A window that was asked for smaller than kSmallest may stay so: 100 by 400 gets a minimum of
  // 100 by 320.
  SDL_SetWindowMinimumSize(window_, std::min(kSmallest.width, size->width), std::min(kSmallest.height, size->height));
  SetIcon(window_, iconPng);
  OpenHaptics();
  // Open makes the window hidden, so it first appears with its icon and minimum size in place.
  SDL_ShowWindow(window_);
}

Window::~Window() {
  if (haptic_) SDL_HapticClose(haptic_);
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
}

bool Window::Open(Size size, int samples) {
  // SDL applies these when it creates the window and the context, so they come first, and another
  // sample count needs a new window.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(bits, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

  window_ = SDL_CreateWindow("Grimvale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window_) return false;
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) SDL_DestroyWindow(std::exchange(window_, nullptr));
  return context_ != nullptr;
}

// Rumble is optional: without a device that can do it haptic_ stays null, and Vibrate does
// nothing.
void Window::OpenHaptics() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  for (int index = 0; index < SDL_NumHaptics() && !haptic_; ++index) {
    haptic_ = SDL_HapticOpen(index);
    // A device that opens but cannot rumble is closed and set back to null, which lets the loop go
    // on to the next.
    if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) SDL_HapticClose(std::exchange(haptic_, nullptr));
  }
}

void Window::Dispatch(Controls& controls) {
  if (hungUp) controls.Quit();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT: controls.Quit(); break;
      case SDL_TEXTINPUT: controls.Type(event.text.text); break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE) controls.Backspace();
        if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) controls.Enter();
        break;
      case SDL_WINDOWEVENT:
        stale_ = true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          // The lift may go to another window and never arrive here, and a holder left in place
          // would shut out the other pointers.
          holder_.reset();
          controls.SetPaused(true);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          controls.SetPaused(false);
        }
        break;
      default: HandlePointer(event, controls);
    }
  }
}

void Window::HandlePointer(const SDL_Event& event, Controls& controls) {
  Size size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  const Vec2 extent(size.width, size.height);

  std::int64_t source = kMouse;
  Vec2 inWindow;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      inWindow = {event.button.x, event.button.y};
      break;
    case SDL_MOUSEMOTION: inWindow = {event.motion.x, event.motion.y}; break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      // A laptop's touch pad reports fingers too, but it moves the mouse.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
      source = event.tfinger.fingerId;
      // SDL gives a finger's place as a share of the window, from 0 to 1, and the mouse's in
      // window units.
      inWindow = Vec2(event.tfinger.x, event.tfinger.y) * extent;
      break;
    default: return;
  }
  if (holder_ && holder_ != source) return;

  // The middle of the window is the middle of the canvas. At a scale of 2, a point 100 units right
  // of the one lies 50 right of the other. A point on a bar falls outside the canvas.
  const Vec2 point = kCanvasSize / 2.0f + (inWindow - extent / 2.0f) / ScaleToFit(extent);
  if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) {
    holder_ = source;
    // Without a window manager, a click does not give the focus back.
    controls.SetPaused(false);
    controls.Press(point);
    return;
  }
  // A lift moves the pointer first, so that Release finds it where it was let go. Without a
  // holder, as after the focus was lost, a lift is no more than a move.
  controls.Move(point);
  if (holder_ && (event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP)) {
    holder_.reset();
    controls.Release();
  }
}

// With no place to put the event, SDL leaves it in the queue for Dispatch.
void Window::AwaitEvent() { SDL_WaitEventTimeout(nullptr, kLongestWaitMs); }

Size Window::FramebufferSize() const {
  Size size;
  // On a high-density display this is larger than the window size that HandlePointer works with.
  SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
  return size;
}

void Window::Present() {
  SDL_GL_SwapWindow(window_);
  stale_ = false;
}

void Window::Vibrate(int milliseconds) {
  if (haptic_ && milliseconds > 0) SDL_HapticRumblePlay(haptic_, kRumbleStrength, milliseconds);
}

void Window::OpenAddress(const std::string& address) {
  // SDL hands the address to the desktop's opener as one argument, with no shell in between.
  if (SDL_OpenURL(address.c_str()) != 0)
    engine::logging::Report(fmt::format("cannot open a browser: {}", SDL_GetError()));
}

void Window::ShowPointer(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

}  // namespace platform
