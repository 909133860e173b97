/*
 * Fills one cell of the stage rewards from its table row and keeps the type and the resulting
 * amount; ShowTaken switches both taken marks together.
 */
#include "menus/stagereward/StageRewardOne.h"

#include "core/data/Rows.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(StageRewardOne);

void StageRewardOne::Describe(Fields& fields) {
  BIND(fields, icon_get1, icon_get2, img_icon, text_num, text_index, size1, size2);
}

void StageRewardOne::Init(Asset<Sprite> icon, const StageRewardData& row, int index, int section) {
  const bool isEquipment = row.Type == RewardEnum::Equipment;
  type = row.Type;
  coe = row.Coe;
  // Num 5 and Coe 2 give 9 in section 3, as 5 + 2 * 2; equipment does not grow.
  num = isEquipment ? row.Num : row.Num + row.Coe * (section - 1);

  ShowTaken(false);
  // Tested before the next line moves the icon away.
  img_icon->SetEnabled(icon != nullptr);
  img_icon->sprite = std::move(icon);
  RectOf(img_icon).SetSize(isEquipment ? size2 : size1);
  text_num->SetText(std::to_string(num));
  text_index->SetText(std::to_string(index));
}

void StageRewardOne::ShowTaken(bool taken) {
  icon_get1->SetActive(taken);
  icon_get2->SetActive(taken);
}

}  // namespace game
