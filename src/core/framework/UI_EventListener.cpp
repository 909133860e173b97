/*
 * Handles clicks; a control without a click handler stays silent.
 */
#include "core/framework/UI_EventListener.h"

#include "core/manager/Manager_Medium.h"

namespace game {

void UI_EventListener::OnPointerClick(const PointerEvent&) {
  if (OnClick.Empty()) return;
  Sound().PlayClick();
  OnClick(node);
}

}  // namespace game
