/*
 * Walks the node trees of the canvases and hands each visitor the nodes that can be seen or hit,
 * with the alpha, input and clip gathered from their ancestors. Survey does the walk for painting
 * and for pointer queries alike, so both agree on what is hidden. Enabled keeps the canvases
 * ordered among the overlays, which SurveyAll relies on for going back to front.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Stage.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sheets.h"

namespace engine {
namespace {

/// How far a badge or a glow may hang out of a cell that has scrolled out of view, and still be seen.
constexpr float kOverhang = 48;

// A rect without area is never out of view, because its children may still have some. Otherwise
// the larger gap decides: with a clip ending at x = 100, a rect starting at 140 is kept (40), one
// at 160 is not (60).
bool IsOutOfView(const Rect& rect, const Bounds2& clip) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return false;
  const Bounds2 bounds = rect.CanvasBounds();
  const Vec2 gap = glm::max(bounds.min - clip.max, clip.min - bounds.max);
  return gap.x > kOverhang || gap.y > kOverhang;
}

/// What a walk goes into.
enum class Reach { Shown, TakingInput };

// `shown` is taken by value, so what a node does to it reaches its descendants but not its
// siblings. Returning early drops the whole subtree.
void Survey(Node& node, Shown shown, Reach reach, const std::function<void(const Shown&)>& visit) {
  if (!node.IsActive() || node.LocalScale().x == 0 || node.LocalScale().y == 0) return;
  shown.node = &node;
  shown.rect = node.Get<Rect>().Get();
  if (shown.rect && shown.clip && IsOutOfView(*shown.rect, *shown.clip)) return;

  bool clips = false;
  for (const auto& component : node.Components()) {
    const Component& part = *component;
    if (!part.IsLive()) continue;
    // Comparing exact types finds them without a dynamic_cast, which is enough because Clip and
    // CanvasGroup are final.
    if (typeid(part) == typeid(Clip)) clips = true;
    if (typeid(part) != typeid(CanvasGroup)) continue;
    const auto& group = static_cast<const CanvasGroup&>(part);
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
    shown.alpha *= group.alpha;
    shown.takesInput &= group.takesInput;
  }
  if (shown.alpha <= 0 || (reach == Reach::TakingInput && !shown.takesInput)) return;
  visit(shown);

  // Narrowed only after the visit, so a node's own graphics are cut by its ancestors' clips and
  // not by its own.
  if (clips && shown.rect) {
    const Bounds2 own = shown.rect->CanvasBounds();
    const Bounds2 outer = shown.clip.value_or(own);
    shown.clip = {glm::max(own.min, outer.min), glm::min(own.max, outer.max)};
    if (shown.clip->min.x >= shown.clip->max.x || shown.clip->min.y >= shown.clip->max.y) return;
  }
  for (const auto& child : node.OwnedChildren()) Survey(*child, shown, reach, visit);
}

void SurveyAll(Reach reach, const std::function<void(const Shown&)>& visit) {
  Stage::Current().overlays.ForEach([&](Overlay& overlay) {
    if (auto* canvas = dynamic_cast<Canvas*>(&overlay)) Survey(*canvas->node, {}, reach, visit);
  });
}

bool IsSame(const std::optional<Bounds2>& a, const std::optional<Bounds2>& b) {
  return a && b ? a->min == b->min && a->max == b->max : !a && !b;
}

}  // namespace

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(Clip);

void CanvasGroup::Describe(Fields& fields) { BIND(fields, alpha, takesInput); }

void Canvas::Describe(Fields& fields) { BIND(fields, order); }

void Canvas::Loaded() {
  SetSize(kCanvasSize);
  RectOf(this).SetSize(kCanvasSize);
}

void Canvas::Enabled() {
  SetSize(kCanvasSize);
  Roster<Overlay>& overlays = Stage::Current().overlays;
  overlays.Add(*this);
  overlays.ForEach([&](Overlay& overlay) {
    const auto* canvas = dynamic_cast<Canvas*>(&overlay);
    // Canvases of a higher order are taken out and added again, to come after this one. One of
    // equal order stays put, so the newcomer lies over it.
    if (!canvas || canvas->order <= order) return;
    overlays.Remove(overlay);
    overlays.Add(overlay);
  });
}

void Canvas::Disabled() { Stage::Current().overlays.Remove(*this); }

void Canvas::ForEachShown(const std::function<void(const Shown&)>& visit) { SurveyAll(Reach::Shown, visit); }

void Canvas::ForEachTakingInput(const std::function<void(const Shown&)>& visit) {
  SurveyAll(Reach::TakingInput, visit);
}

void Canvas::Paint(Painter& painter) {
  Sheets::Current().Prepare(painter.PixelsPerUnit());
  std::optional<Bounds2> clip;
  Survey(*node, {}, Reach::Shown, [&](const Shown& shown) {
    for (const auto& component : shown.node->Components()) {
      if (component.get() == shown.rect || !component->IsLive()) continue;
      auto* graphic = dynamic_cast<Graphic*>(component.get());
      if (!graphic || graphic->color.a <= 0) continue;
      // `clip` mirrors what the painter was last given, so neighbours under the same clip cause no
      // further calls.
      if (!IsSame(clip, shown.clip)) painter.Clip(clip = shown.clip);
      faults::Guard(graphic, [&] { graphic->Paint(painter, shown.alpha); });
    }
  });
  // Leaves the painter unclipped for whatever is painted next.
  if (clip) painter.Clip(std::nullopt);
}

}  // namespace engine
