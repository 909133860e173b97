/*
 * Sums damage and time separately while running, and divides the one by the other in Report. The
 * owner calls Advance and Report each frame and Add for each hit; outside a run they change
 * nothing.
 */
#include "testscene/DamageMeter.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void DamageMeter::Start() {
  _running = true;
  _total = 0;
  _timer = 0;
  rateText->SetText("");
  button->SetInteractable(false);
}

void DamageMeter::Stop() {
  _running = false;
  button->SetInteractable(true);
}

void DamageMeter::Add(float damage) {
  if (_running) _total += damage;
}

void DamageMeter::Advance(float seconds) {
  if (_running) _timer += seconds;
}

void DamageMeter::Report() {
  if (!_running) return;
  rateText->SetText(FormatFloat(_total / _timer));
  // With a length of 10 and 10.02 seconds gone, this shows 0 rather than -0.02, and the line below
  // then stops the meter.
  timerText->SetText(FormatFloat(_length ? std::max(*_length - _timer, 0.0f) : _timer));
  if (_length && _timer >= *_length) Stop();
}

}  // namespace game
