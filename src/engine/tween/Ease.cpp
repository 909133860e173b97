/*
 * Computes easing curves from glm's "in" curves alone, deriving the "out" and "in then out" forms
 * by mirroring and halving.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <glm/gtc/constants.hpp>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace engine {

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;

  // After Linear the members come in threes: in, out, and in then out.
  static constexpr std::array<float (*)(const float&), 8> kCurvesIn = {
      glm::sineEaseIn,        glm::quadraticEaseIn, glm::cubicEaseIn,   glm::quarticEaseIn,
      glm::exponentialEaseIn, glm::backEaseIn,      glm::elasticEaseIn, glm::bounceEaseIn};
  // OutCubic is 8, so the index is 7: 7 / 3 picks cubic, and 7 % 3 = 1 picks out.
  const int index = static_cast<int>(ease) - 1;
  const auto in = kCurvesIn.at(index / 3);
  switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace engine
