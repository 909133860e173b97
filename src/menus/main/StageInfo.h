#pragma once

#include "core/framework/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

struct LevelConfig;

/// A cell of the stage carousel. The main panel fills it whenever it comes to stand for another stage.
class StageInfo final : public Behaviour {
 public:
  /// Below 1 for the blank cells at the start of the row.
  int Stage = 0;
  const LevelConfig* LvConfig = nullptr;
  /// All there is to see of the cell.
  Ref<Node> Face;
  Ref<Node> IsBoss;
  Ref<Node> IsPassed;
  Ref<Image> IsSelected;
  Ref<Image> SectionBG;
  Ref<Text> StageText;

  void Describe(Fields& fields) override;
};

}  // namespace game
