#include "battle/flow/HpFollow.h"

#include "battle/enemies/Enemy_Base.h"
#include "battle/flow/HudSafeArea.h"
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
  Rect& rect = RectOf(this);
  rect.SetAnchoredPosition({place.x, std::min(place.y, ceiling.value_or(place.y))});
  // An enemy at the edge of the screen, or behind a card, keeps its bar in sight.
  rect.SetAnchoredPosition(rect.AnchoredPosition() + HudSafeArea::ShiftOf(DrawnBounds(*node)));
}

}  // namespace game
