#pragma once

#include "core/framework/Behaviour.h"
#include "engine/ui/ScrollView.h"

namespace game {

/// The base of a cell that can be dragged and dropped on. Unless a subclass keeps it, a drag scrolls the cell's list.
class DragDropBase : public Behaviour,
                     public DragHandler,
                     public DropHandler,
                     public PressHandler,
                     public HoverHandler {
 public:
  /// May be absent.
  Ref<engine::ScrollView> ScrollView;

  void OnBeginDrag(const PointerEvent& event) override {
    if (ScrollView) ScrollView->OnBeginDrag(event);
  }
  void OnDrag(const PointerEvent& event) override {
    if (ScrollView) ScrollView->OnDrag(event);
  }
  void OnEndDrag(const PointerEvent& event) override {
    if (ScrollView) ScrollView->OnEndDrag(event);
  }
  void OnDrop(const PointerEvent&) override {}
};

}  // namespace game
