#pragma once

#include "engine/base/Enum.h"

namespace engine {

NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, InElastic, OutElastic,
           InOutElastic, InBounce, OutBounce, InOutBounce);

/// How far a motion has come after the fraction `t` of its time: exactly 0 at 0 and exactly 1 at 1.
float Eased(Ease ease, float t);

}  // namespace engine
