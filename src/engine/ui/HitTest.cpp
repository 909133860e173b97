/*
 * Finds the node that a screen point lands on, and lists what the player can see. Both walk the
 * nodes that the canvas hands over from back to front, so the last candidate is the topmost.
 * HitTest gathers its candidates first and asks their filters afterwards, from the top down, until
 * a node passes.
 */
#include "engine/ui/HitTest.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

bool IsControl(const Node& node) {
  return Handles<PressHandler, ClickHandler, HoverHandler, BeginDragHandler, DropHandler>(node);
}

// Touching edges count as overlap, so bounds of zero size serve as a test for a single point.
bool Overlap(const Bounds2& a, const Bounds2& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// The cheaper questions come first.
bool Takes(const Shown& shown, Vec2 screenPoint) {
  const Vec2 point = ScreenToCanvas(screenPoint);
  if (!shown.takesInput || !shown.rect || (shown.clip && !Overlap(*shown.clip, {point, point}))) return false;
  const Ref<Graphic> graphic = shown.node->Get<Graphic>();
  // A graphic that is off or refuses the pointer shuts out the whole node, its handlers included.
  if (graphic && (!graphic->IsLive() || (graphic->takesPointer && !*graphic->takesPointer))) return false;
  if (!shown.rect->Contains(screenPoint, graphic ? graphic->reach : 0)) return false;
  return graphic && graphic->takesPointer ? *graphic->takesPointer : IsControl(*shown.node);
}

// One refusal is enough, but the filters after it are still asked.
bool PassesFilters(Node& node, Vec2 screenPoint) {
  bool passes = true;
  node.Notify([&](Component& component) {
    auto* filter = dynamic_cast<PointerFilter*>(&component);
    if (filter && component.IsLive()) passes &= filter->TakesPoint(screenPoint);
  });
  return passes;
}

}  // namespace

Ref<Node> HitTest(Vec2 screenPoint) {
  std::vector<Ref<Node>> candidates;
  Canvas::ForEachTakingInput([&](const Shown& shown) {
    if (Takes(shown, screenPoint)) candidates.emplace_back(shown.node);
  });
  // Filters are game code, so they are asked only once the walk is over.
  for (; !candidates.empty(); candidates.pop_back()) {
    // A filter may have removed a node that still waits here, hence the test that it is there.
    if (candidates.back() && PassesFilters(*candidates.back(), screenPoint)) return candidates.back();
  }
  return {};
}

bool TouchReaches(Vec2 screenPoint, const Node& control) {
  const Ref<Node> hit = HitTest(screenPoint);
  if (!hit) return false;
  if (hit->IsWithin(control)) return true;
  // A label is no control itself, so a hit on the button around it counts as reaching the label.
  if (IsControl(control) || !control.IsWithin(*hit)) return false;
  // The hit proves only that the button is there; the label inside it must be shown as well.
  bool seen = false;
  Canvas::ForEachShown([&](const Shown& shown) { seen |= shown.node == &control; });
  return seen;
}

std::vector<VisibleControl> VisibleControls() {
  const Bounds2 screen{kCanvasSize * -0.5f, kCanvasSize * 0.5f};
  std::vector<VisibleControl> controls;
  Canvas::ForEachShown([&](const Shown& shown) {
    if (!shown.rect) return;
    const Ref<Graphic> graphic = shown.node->Get<Graphic>();
    const bool painted = graphic && graphic->IsLive() && graphic->color.a > 0;
    const bool isControl = IsControl(*shown.node);
    VisibleControl control{shown.node, shown.rect->CanvasBounds(), std::nullopt, isControl && shown.takesInput};
    // The canvas has its origin at its centre. A node without a clip is held against the whole
    // screen.
    if (!(painted || isControl) || !Overlap(control.bounds, shown.clip.value_or(screen))) return;
    if (const Ref<Text> text = graphic.As<Text>(); text && painted) control.text = text->GetText();
    controls.push_back(std::move(control));
  });
  return controls;
}

}  // namespace engine
