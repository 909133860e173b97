#include "battle/flow/HpFollow.h"

#include "battle/enemies/Enemy_Base.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace game {

REGISTER_COMPONENT(HpFollow);

void HpFollow::Describe(Fields& fields) { BIND(fields, HpSlider, ceiling); }

void HpFollow::ShowHp(bool isShow) {
  if (isShow && !node->IsActive()) Follow();
  node->SetActive(isShow);
}

void HpFollow::SetHp() {
  if (Enemy->MaxHp > 0) HpSlider->fill = static_cast<float>(Enemy->NowHp) / static_cast<float>(Enemy->MaxHp);
}

void HpFollow::SetHp(int value) { HpSlider->fill = static_cast<float>(value); }

void HpFollow::Follow() {
  if (!Enemy) return;
  const Vec2 place = Camera::Main()->WorldToCanvas(Enemy->HpPoint->Position());
  RectOf(this).SetAnchoredPosition({place.x, std::min(place.y, ceiling.value_or(place.y))});
}

}  // namespace game
