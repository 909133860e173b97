#pragma once

#include <vector>

#include "core/framework/Behaviour.h"
#include "engine/ui/Image.h"

namespace game {

/// The frame of light that marks one card of a grid, and runs over the cards during a draw. It is the grid's sibling.
class Selector final : public Behaviour {
 public:
  void MoveTo(AnyNode card);
  /// Hops from each card of `path` to the next, slowing towards the end, and blinks on the last.
  Routine Run(std::vector<Ref<Node>> path);
};

/// Fairground bulbs that light up in turn: the images under its node.
class Marquee final : public Behaviour {
 public:
  /// Races while a draw runs.
  bool racing = false;

  void Describe(Fields& fields) override;
  void Created() override;
  void Update() override;

 private:
  /// Above 0, the bulbs are set out on a circle of that radius, the first at the top.
  float radius = 0;

  std::vector<Ref<Image>> bulbs_;
  float phase_ = 0;
};

}  // namespace game
