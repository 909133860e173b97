#pragma once

#include <optional>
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

  /// How far `box` has to move, as little as it can, to lie in the safe area; and off the fighter's bar and those kept
  /// off, unless told.
  /// Where there is no such place, only onto the screen.
  Vec2 Shift(Bounds2 box, bool offTheBars = true) const;
  /// The same, and no shift where no battle is running.
  static Vec2 ShiftOf(Bounds2 box, bool offTheBars = true) {
    return Instance ? Instance->Shift(box, offTheBars) : Vec2(0);
  }
  /// Where the fighter's bar is drawn, if it is.
  void SetFighterBar(std::optional<Bounds2> bar) { fighterBar_ = bar; }
  /// A bar over the road that what floats keeps off while it shows, as it does off the fighter's.
  void KeepOff(const Ref<Node>& bar) {
    std::erase_if(bars_, [](const Ref<Node>& gone) { return !gone; });
    bars_.push_back(bar);
  }

  void Describe(Fields& fields) override;
  void Created() override { Instance = this; }

 private:
  /// Inside the screen's edges, and between anything kept clear and what floats.
  float margin = 10;
  /// The height of the bar across the top of the screen.
  float top = 96;
  std::vector<Ref<Node>> keepClear;
  std::optional<Bounds2> fighterBar_;
  std::vector<Ref<Node>> bars_;

  Bounds2 Widened(const Bounds2& box) const { return {box.min - margin, box.max + margin}; }
  /// What of `keepClear` shows, with the margin around it.
  const std::vector<Bounds2>& Controls() const;
  mutable std::vector<Bounds2> controls_;
  mutable std::int64_t controlsFrame_ = -1;
};

/// Whether the two boxes share more than an edge.
bool Meet(const Bounds2& a, const Bounds2& b);
/// The box of a rect and of every rect inside it that shows, on the canvas: what a group has faded right out is left
/// out.
Bounds2 DrawnBounds(const Node& node);

}  // namespace game
