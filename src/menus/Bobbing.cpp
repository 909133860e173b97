/*
 * Moves and tilts its node on sine curves of the real clock, around the height it had at Start.
 */
#include "menus/Bobbing.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Fields.h"
#include "engine/ui/Rect.h"

namespace game {

REGISTER_COMPONENT(Bobbing);

void Bobbing::Describe(Fields& fields) { BIND(fields, height, sway, seconds); }

void Bobbing::Start() { restY_ = RectOf(node).AnchoredPosition().y; }

void Bobbing::Update() {
  // Update halves this phase for the sway, so at 2.4 seconds a bob a full sway takes 4.8.
  const double phase = 2 * std::numbers::pi * Time::RealNow() / seconds;
  RectOf(node).SetAnchoredY(restY_ + height * static_cast<float>(std::sin(phase)));
  node->SetLocalEuler({0, 0, sway * static_cast<float>(std::cos(phase / 2))});
}

}  // namespace game
