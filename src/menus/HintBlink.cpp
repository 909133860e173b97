/*
 * Lights a node and queues timed switches that leave it dark.
 */
#include "menus/HintBlink.h"

#include "engine/tween/Tween.h"

namespace game {

void BlinkHint(engine::AnyNode highlight) {
  constexpr int kSwitches = 5;
  constexpr float kInterval = 0.6f;

  const engine::Ref<engine::Node> light = *highlight;
  // Stops an earlier blink, whose remaining switches would otherwise mix with the new ones.
  engine::tween::Kill(light);
  light->SetActive(true);
  const engine::Sequence blink(light);
  for (int i = 1; i <= kSwitches; ++i) {
    // Odd switches hide and even ones show, so the fifth, after 3 seconds, hides it.
    blink.AppendInterval(kInterval).AppendCall([light, on = i % 2 == 0] { light->SetActive(on); });
  }
}

}  // namespace game
