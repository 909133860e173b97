/*
 * Runs the game one frame at a time and feeds it pointer events. Waiting, tapping and dragging all
 * come down to Frame, which moves the calendar and the game on together, so game time passes only
 * there. Drawing stands apart: it makes its context and screen when first asked and runs no frame.
 */
#include "driver/Driver.h"

#include <cmath>

#include "driver/StartingSave.h"

namespace driver {
namespace {

using engine::Vec2;

constexpr platform::Size kDefaultPictureSize{720, 1280};
constexpr int kDragFrames = 12;
// The game gets the plain seed and the bots' dice this mixture, so one seed fixes both without
// making them the same.
constexpr std::uint64_t kDiceSalt = 0x6d6f6e6b6579;

platform::ScriptedCalendar CalendarFor(const Options& options) {
  const engine::DateTime start = options.clock.value_or(platform::SystemCalendar().Local());
  return platform::ScriptedCalendar(start, platform::ZoneSecondsAt(start));
}

}  // namespace

Driver::Driver(const Options& options)
    : pictureSize_(options.launch.size.value_or(kDefaultPictureSize)),
      calendar_(CalendarFor(options)),
      dice_(options.seed ^ kDiceSalt),
      game_(options.launch, {.calendar = calendar_, .seed = options.seed, .journal = &journal_}) {
  // The save has to be in place before Start, since the game starts from it.
  if (!options.savePatches.empty()) WriteStartingSave(game_.GetDevice(), calendar_.Local(), options.savePatches);
  if (options.sound) game_.GetWorld().Provide<engine::AudioOutput>(*options.sound);
  game_.Start();
}

void Driver::Frame() {
  ++frames_;
  // Worked out from the frame count and not summed up, so no rounding error builds up: 3600 frames
  // are exactly 60 s.
  calendar_.SetElapsed(Seconds());
  game_.Frame(1.0 / kFramesPerSecond);
}

void Driver::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& reached, double seconds) {
  // The condition is checked before the first frame and again after the last, so 0 seconds is a
  // plain check and 0.1 s allows 6 frames.
  for (auto left = std::llround(seconds * kFramesPerSecond); !reached(); --left) {
    if (left <= 0) return false;
    Frame();
  }
  return true;
}

void Driver::Down(Vec2 point) {
  game_.Press(point);
  Frame();
}

void Driver::Move(Vec2 point) {
  game_.Move(point);
  Frame();
}

void Driver::Up() {
  game_.Release();
  Frame();
}

void Driver::Tap(Vec2 point) {
  Down(point);
  Up();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Down(from);
  for (int step = 1; step <= kDragFrames; ++step) Move(glm::mix(from, to, static_cast<float>(step) / kDragFrames));
  Up();
}

engine::Picture Driver::Draw() {
  // The context comes first, as the screen needs one to draw with.
  if (!context_) context_.emplace(pictureSize_.width, pictureSize_.height);
  if (!screen_) screen_.emplace();
  screen_->Draw(game_.Shown(), pictureSize_.width, pictureSize_.height);
  return screen_->Read(pictureSize_.width, pictureSize_.height);
}

}  // namespace driver
