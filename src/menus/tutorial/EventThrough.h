#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/framework/Behaviour.h"
#include "engine/scene/Signal.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

/// The values of a guide row's EventType that end a step by themselves.
namespace guide_event {
inline constexpr std::string_view kClick = "Click";
inline constexpr std::string_view kPointDown = "PointDown";
/// Ended by the CloseGuide event.
inline constexpr std::string_view kOther = "Other";
}  // namespace guide_event

/// Sits on the element that a tutorial step points at. It catches the touch that the step asks for, passes it on to the
/// real control and reports the end of the step. From then on the element never takes the pointer again, which is why
/// it is a clear stand-in laid over the control.
class EventThrough final : public Behaviour,
                           public ClickHandler,
                           public PressHandler,
                           public HoverHandler,
                           public DragHandler,
                           public DropHandler,
                           public PointerFilter {
 public:
  using SetGuideOver = std::function<void()>;
  Signal<> OnClick, OnMouseEnter, OnMouseExit, OnMouseDown, OnMouseUp, OnDragBegin, OnDragEvent, OnDragOver, OnDropDown;

  /// The element's own, added if it has none.
  static Ref<EventThrough> GET(AnyNode element) { return element->GetOrAdd<EventThrough>(); }
  /// Arms the element for one step. `go`, which may be absent, gets the forwarded touch.
  void Init(Ref<Node> go, std::string type, SetGuideOver callback);
  bool IsRaycastLocationValid(Vec2 screenPoint);

  bool TakesPoint(Vec2 screenPoint) override { return IsRaycastLocationValid(screenPoint); }
  void OnPointerClick(const PointerEvent&) override { OnClick(); }
  void OnPointerEnter(const PointerEvent&) override { OnMouseEnter(); }
  void OnPointerExit(const PointerEvent&) override { OnMouseExit(); }
  void OnPointerDown(const PointerEvent&) override { OnMouseDown(); }
  void OnPointerUp(const PointerEvent&) override { OnMouseUp(); }
  void OnBeginDrag(const PointerEvent&) override { OnDragBegin(); }
  void OnDrag(const PointerEvent&) override { OnDragEvent(); }
  void OnEndDrag(const PointerEvent&) override { OnDragOver(); }
  void OnDrop(const PointerEvent&) override { OnDropDown(); }

 private:
  void CanThrough();
  void Excute();
  void CatchPointer(bool catches);

  bool _isGuideOver = false;
  /// Still waiting for its touch.
  bool _through = true;
  Ref<Node> _eventGo;
  std::string _eventType;
};

}  // namespace game
