#pragma once

#include "engine/ui/Rect.h"

namespace engine {

/// The base of everything that a canvas paints. Disabling it hides it, and lets the pointer through.
class Graphic : public Component {
 public:
  Color color = kWhite;
  /// Whether the pointer stops here. Unless this is set, it does when the node handles some pointer event.
  std::optional<bool> takesPointer;
  /// How far outside the rect the pointer still counts, to make a small control easier to hit.
  float reach = 0;
  /// Darkens the colour, for the control that this is the face of.
  float brightness = 1;

  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  /// Called only when a frame is really drawn. `alpha` is that of the groups above.
  virtual void Paint(Painter& painter, float alpha) = 0;
  void Describe(Fields& fields) override;

 protected:
  Color Tint(float alpha) const { return color * Color(Vec3(brightness), alpha); }
};

/// Shows the models, particles and lines under its node at this place in the interface. Their units are the canvas's,
/// so a soldier needs a scale of a hundred or more.
class ModelView final : public Graphic {
 public:
  void Paint(Painter& painter, float alpha) override { painter.Models(*node, alpha * color.a); }
};

}  // namespace engine
