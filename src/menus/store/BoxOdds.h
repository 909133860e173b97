#pragma once

#include "core/framework/Behaviour.h"
#include "engine/ui/Text.h"

namespace game {

/// The pop-up that tells what a box may hold. Its figures are summed from the weights that the box is drawn by, so the
/// two cannot disagree.
class BoxOdds final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  /// Writes the odds in the game's language.
  void SetContent();

 private:
  /// Of the super box, not the normal one.
  bool isHigh = false;
  Ref<Text> Prob_Title;
  /// Has a child for each group of items, with the texts "Group" and "Chance".
  Ref<Node> Lines;
};

}  // namespace game
