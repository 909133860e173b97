#pragma once

#include "core/data/Enums.h"
#include "core/framework/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

struct StageRewardData;

/// One row of the list of stage rewards.
class StageRewardOne final : public Behaviour {
 public:
  RewardEnum type = RewardEnum::Gold;
  /// The amount of one take.
  int num = 0;
  /// What each further section adds: to the amount, or for equipment to its level.
  int coe = 0;

  /// Shows the row as not taken. `index` counts from 1, and `icon` may be absent.
  void Init(Asset<Sprite> icon, const StageRewardData& row, int index, int section);
  /// Marks it as taken.
  void Get() { ShowTaken(true); }

  void Describe(Fields& fields) override;

 private:
  void ShowTaken(bool taken);

  Ref<Node> icon_get1, icon_get2;
  Ref<Image> img_icon;
  Ref<Text> text_num, text_index;
  /// The icon's size for a currency, and for equipment.
  Vec2 size1{104, 70};
  Vec2 size2{104, 104};
};

}  // namespace game
