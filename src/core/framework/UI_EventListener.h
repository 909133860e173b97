#pragma once

#include "core/framework/Behaviour.h"
#include "engine/scene/Signal.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

/// Turns the pointer's events on a control into calls of handlers, which get the control's object. A click that has a
/// handler plays the click sound first.
class UI_EventListener final : public Behaviour,
                               public ClickHandler,
                               public PressHandler,
                               public HoverHandler,
                               public BeginDragHandler,
                               public DropHandler {
 public:
  using UIEventProxy = Signal<const Ref<Node>&>;
  UIEventProxy OnClick, OnMouseEnter, OnMouseExit, OnMouseDown, OnMouseUp, OnDragBegin, OnDropDown;

  /// The control's listener, added if it has none.
  static Ref<UI_EventListener> GET(AnyNode control) { return control->GetOrAdd<UI_EventListener>(); }
  void DesOnClickEvent() { OnClick.Clear(); }

  void OnPointerClick(const PointerEvent&) override;
  void OnPointerEnter(const PointerEvent&) override { OnMouseEnter(node); }
  void OnPointerExit(const PointerEvent&) override { OnMouseExit(node); }
  void OnPointerDown(const PointerEvent&) override { OnMouseDown(node); }
  void OnPointerUp(const PointerEvent&) override { OnMouseUp(node); }
  void OnBeginDrag(const PointerEvent&) override { OnDragBegin(node); }
  void OnDrop(const PointerEvent&) override { OnDropDown(node); }
};

}  // namespace game
