#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades everything under it together, and decides whether it takes the pointer. At alpha 0 it is neither painted nor
/// hit.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  bool takesInput = true;

  void Describe(Fields& fields) override;
};

}  // namespace engine
