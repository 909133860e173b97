#include "battle/flow/HpFollow.h"

#include "battle/enemies/Enemy_Base.h"
#include "battle/flow/HudSafeArea.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace game {

REGISTER_COMPONENT(HpFollow);

void HpFollow::Describe(Fields& fields) { BIND(fields, HpSlider, ceiling, keptClear); }

void HpFollow::Created() {
  if (keptClear && HudSafeArea::Instance) HudSafeArea::Instance->KeepOff(node);
}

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
  // An enemy at the edge of the screen, or behind a card, keeps its bar in sight; one that has gone past the edge,
  // behind the soldier say, takes its bar with it.
  const Bounds2 drawn = DrawnBounds(*node);
  const Vec2 half = kCanvasSize / 2.0f;
  if (Meet(drawn, {-half, half})) {
    // A bar that the rest keeps off need not keep off the rest.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + HudSafeArea::ShiftOf(drawn, !keptClear));
  }
}

}  // namespace game
