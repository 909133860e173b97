/*
 * Answers questions about the screen from three sources: FindPath for the object that a path
 * names, the engine's list of visible controls for what is shown, and its touch test for what a
 * finger would hit. Each call works its answer out afresh, and points come out in canvas units
 * with y downwards. CentreOf asks only that the centre be on the screen; PointToTouch also asks
 * that a touch there reach the object.
 */
#include "driver/Sight.h"

#include <fmt/core.h>

#include <algorithm>

#include "driver/Driver.h"
#include "driver/Paths.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Keyboard.h"

namespace driver {
namespace {

using engine::kCanvasSize;
using engine::Node;
using engine::Ref;
using engine::Vec2;
using engine::VisibleControl;

// The engine's canvas points start from the middle with y upwards: (0, 0) becomes half the canvas
// size, and (10, 20) lies 10 to the right of that, with a y smaller by 20.
Vec2 FromCanvas(Vec2 point) { return kCanvasSize / 2.0f + Vec2(point.x, -point.y); }
Vec2 Centre(const Ref<Node>& node) { return FromCanvas(engine::RectOf(node).CanvasCenter()); }
// Clamping leaves a point unchanged only if it lies inside or on the edge.
bool IsOnScreen(Vec2 point) { return point == glm::clamp(point, Vec2(0), kCanvasSize); }
bool Reaches(Vec2 point, const Node& node) { return engine::TouchReaches(platform::ToScreen(point), node); }

Ref<Node> Require(std::string_view path) {
  if (Ref<Node> node = FindPath(path)) return node;
  throw std::runtime_error(fmt::format("there is no active object {}", path));
}

std::optional<std::string> FirstTextIn(const Node& node, const std::vector<VisibleControl>& visible) {
  for (const VisibleControl& control : visible) {
    if (control.text && control.node->IsWithin(node)) return control.text;
  }
  return std::nullopt;
}

}  // namespace

Sight::Sight(Driver& driver) : scope_(driver.GetGame().Shown()) {}

std::vector<Control> Sight::Controls() const {
  const std::vector<VisibleControl> visible = engine::VisibleControls();
  std::vector<Control> controls;
  for (const auto& [node, bounds, text, interactive] : visible) {
    // The top left is min x with max y, because y still points up in these bounds.
    controls.push_back({PathTo(node), FromCanvas({bounds.min.x, bounds.max.y}), bounds.max - bounds.min,
                        interactive ? FirstTextIn(*node, visible) : text});
  }
  return controls;
}

bool Sight::Sees(std::string_view path) const {
  const Ref<Node> node = FindPath(path);
  return node && std::ranges::any_of(engine::VisibleControls(),
                                     [&](const VisibleControl& control) { return control.node->IsWithin(*node); });
}

bool Sight::CanTouch(std::string_view path) const {
  const Ref<Node> node = FindPath(path);
  return node && IsOnScreen(Centre(node)) && Reaches(Centre(node), *node);
}

std::string Sight::TextOf(std::string_view path) const {
  if (auto text = FirstTextIn(*Require(path), engine::VisibleControls())) return *text;
  throw std::runtime_error(fmt::format("{} shows no text", path));
}

std::string Sight::FocusedText() const {
  if (const auto field = engine::Keyboard::Current().Focused()) return field->GetText();
  throw std::runtime_error("no input field has the focus");
}

Vec2 Sight::CentreOf(std::string_view path) const {
  const Vec2 centre = Centre(Require(path));
  if (!IsOnScreen(centre)) throw std::runtime_error(fmt::format("{} is off the screen", path));
  return centre;
}

Vec2 Sight::PointToTouch(std::string_view path) const {
  const Vec2 centre = CentreOf(path);
  if (Reaches(centre, *Require(path))) return centre;
  // Looked up only for the message, to name what lies in the way.
  const Ref<Node> hit = engine::HitTest(platform::ToScreen(centre));
  throw std::runtime_error(fmt::format("{} is hidden, covered or takes no input: a touch at its centre reaches {}",
                                       path, hit ? PathTo(hit) : "nothing"));
}

std::optional<Vec2> Sight::PickTarget(engine::Random& dice) const {
  constexpr int kTries = 12;
  std::vector<VisibleControl> controls = engine::VisibleControls();
  std::erase_if(controls, [](const VisibleControl& control) { return !control.interactive; });
  // A control that fails stays in the list and may be drawn again, so twelve tries can miss one
  // that a touch would reach. The list is tested first because Pick needs something to pick from.
  for (int tries = 0; tries < kTries && !controls.empty(); ++tries) {
    const Ref<Node> node = dice.Pick(controls).node;
    if (const Vec2 centre = Centre(node); IsOnScreen(centre) && Reaches(centre, *node)) return centre;
  }
  return std::nullopt;
}

}  // namespace driver
