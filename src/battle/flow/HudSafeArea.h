#pragma once

#include <vector>

#include "core/framework/Behaviour.h"
#include "engine/render/Painter.h"

namespace game {

/// The part of the screen that whatever floats over the road keeps to: inside the screen's edges, below the top bar,
/// and off the battle's own cards and buttons while they show. Boxes are in canvas units from the middle, y up.
class HudSafeArea final : public Behaviour {
 public:
  /// Absent outside a battle.
  static inline Ref<HudSafeArea> Instance;

  /// How far `box` has to move, as little as it can, to lie in the safe area.
  Vec2 Shift(Bounds2 box) const;
  /// The same for a box where no battle is running: no shift.
  static Vec2 ShiftOf(Bounds2 box) { return Instance ? Instance->Shift(box) : Vec2(0); }

  void Describe(Fields& fields) override;
  void Created() override { Instance = this; }

 private:
  /// Inside the screen's edges, and between anything kept clear and what floats.
  float margin = 10;
  /// The height of the bar across the top of the screen.
  float top = 96;
  std::vector<Ref<Node>> keepClear;
};

/// The box of a rect and of every rect inside it that shows, on the canvas.
Bounds2 DrawnBounds(const Node& node);

}  // namespace game
