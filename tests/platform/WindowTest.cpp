/*
 * Drives a real window on a virtual display with xdotool and compares the calls that reach a
 * recording Controls. Each step sends its commands, dispatches until enough events have come, and
 * takes them away for the next step. The frame pacer is tested separately, by adding up the times
 * it reports.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/FramePacer.h"
#include "platform/Window.h"
#include "support/Process.h"

namespace platform {
namespace {

using support::VirtualDisplay;
using testing::ElementsAre;

/// Writes down what arrives, leaving out hovering and what changes nothing.
struct Recorder final : Controls {
  void Press(engine::Vec2 point) override { Note(fmt::format("press {} {}", point.x, point.y)); }
  // Moves are kept but not noted, because the number of them is up to the window system; a release
  // then shows where the pointer was last.
  void Move(engine::Vec2 point) override { last = point; }
  void Release() override { Note(fmt::format("release {} {}", last.x, last.y)); }
  void Type(const std::string& text) override { Note("type " + text); }
  void Backspace() override { Note("backspace"); }
  void Enter() override { Note("enter"); }
  void SetPaused(bool now) override {
    // Notes a change of state and no repetition of it.
    if (std::exchange(paused, now) != now) Note(now ? "pause" : "resume");
  }
  void Quit() override { Note("quit"); }
  void Note(std::string event) { events.push_back(std::move(event)); }

  std::vector<std::string> events;
  engine::Vec2 last{0};
  bool paused = false;
};

class WindowTest : public testing::Test {
 protected:
  // Returns as soon as the wanted number has come, so a larger number makes it wait longer. Taking
  // the events out leaves the recorder empty for the next call.
  std::vector<std::string> After(const std::string& commands, std::size_t events) {
    VirtualDisplay::Xdotool(commands);
    support::Eventually([&] {
      window.Dispatch(recorder);
      return recorder.events.size() >= events;
    });
    return std::exchange(recorder.events, {});
  }

  // Declared before the window because members are built in this order, and the window needs a
  // display to open on.
  VirtualDisplay display;
  // The picture is 360 wide, with a bar of 120 on either side.
  Window window{Size{600, 640}, ""};
  Recorder recorder;
};

TEST_F(WindowTest, TheLeftButtonTouchesTheCanvasBetweenTheBars) {
  // The canvas has twice the picture's scale: (130 - 120) * 2 is 20 and 20 * 2 is 40, while (480 -
  // 120) * 2 is 720 and 600 * 2 is 1200. The click of button 3 must leave no event.
  EXPECT_THAT(After("mousemove --window %1 130 20 click 3 mousedown 1 mousemove --window %1 480 600 mouseup 1", 2),
              ElementsAre("press 20 40", "release 720 1200"));
}

TEST_F(WindowTest, TypesWhileFocusedAndPausesWhenNot) {
  // The result is dropped, so whatever gaining focus causes does not mix with the keys below.
  After("windowfocus --sync %1", 0);
  EXPECT_THAT(After("key --window 0 7 BackSpace Return", 3), ElementsAre("type 7", "backspace", "enter"));
  EXPECT_THAT(After("windowunmap --sync %1", 1), ElementsAre("pause"));
}

TEST(FramePacerTest, NeverRunsFasterThanItsRate) {
  FramePacer pacer;
  double seconds = 0;
  for (int frame = 0; frame < 12; ++frame) seconds += pacer.NextFrame(60);
  // Twelve frames at 60 per second take 0.2 seconds, the first frame included; the small gap
  // allows for rounding.
  EXPECT_GE(seconds, 0.1999);
}

}  // namespace
}  // namespace platform
