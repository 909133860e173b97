#pragma once

#include <span>

#include "engine/render/Painter.h"
#include "engine/scene/Component.h"

namespace engine {

class ModelRenderer;

/// Collects what one view shows.
class DrawList {
 public:
  virtual ~DrawList() = default;

  /// The view's axes in the world, for what must face it.
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Vec3 forward{0, 0, 1};
  /// Where the camera is; none in the interface.
  std::optional<Vec3> eye;

  virtual bool Sees(Vec3 centre, float radius) const = 0;
  /// Unlit, fogged quads in world space, seen from both sides, which models hide but which hide nothing. They are drawn
  /// after the models, lower `order` first; those of one order are batched by brush.
  virtual void Quads(const Brush& brush, int order, std::span<const QuadVertex> vertices) = 0;
  /// A list that takes only quads ignores models.
  virtual void Add(const ModelRenderer&) {}
};

/// The base of everything that shows in the 3-D scene. Disabling it hides it.
class Renderer : public Component {
 public:
  /// Called only when a frame is really drawn.
  virtual void Draw(DrawList& list) = 0;

  void Enabled() override;
  void Disabled() override;
};

}  // namespace engine
