#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <optional>
#include <span>

#include "engine/render/Material.h"

namespace engine {

class Node;

/// A corner of a quad that code builds each frame.
struct QuadVertex {
  Vec3 position;
  Vec2 uv;
  glm::u8vec4 color;
};

/// What quads are drawn with. Consecutive quads of one brush are drawn as one batch.
struct Brush {
  /// None draws plain colour.
  const Texture* texture = nullptr;
  Blend blend = Blend::Alpha;
  /// Takes the place of the plain textured shader, with `parameters` laid over its own.
  const Material* material = nullptr;
  const ShaderParameters* parameters = nullptr;

  bool operator==(const Brush&) const = default;
};

/// An upright rectangle.
struct Bounds2 {
  Vec2 min{0};
  Vec2 max{0};
};

/// The size of the interface, in canvas units. Canvas space has its origin in the middle of the screen, and y up.
inline const Vec2 kCanvasSize{720, 1280};
/// The size of the screen as game code sees it, in pixels from the bottom left, whatever the window's size.
inline const Vec2 kScreenSize{1440, 2560};

/// Draws the interface over the scene, back to front, in canvas space.
class Painter {
 public:
  virtual ~Painter() = default;

  /// Four vertices to a quad, in order around it; seen from both sides. The texture repeats where a uv leaves 0 to 1.
  /// A first quad that fills the canvas, opaque by its blend or its plain colour, spares the drawing of everything
  /// behind it, the 3-D scene included. One of a single translucent plain colour is not drawn at all: everything behind
  /// it takes on its colour instead.
  virtual void Quads(const Brush& brush, std::span<const QuadVertex> vertices) = 0;
  /// Nothing is drawn outside `bounds` until the next call.
  virtual void Clip(std::optional<Bounds2> bounds) = 0;
  /// Draws the models, particles and lines under `root` at this point of the order, seen straight along +z without
  /// perspective or fog, their world units being canvas units.
  virtual void Models(Node& root, float alpha) = 0;
  /// The pixels being drawn for each canvas unit, so that text can be sharp.
  virtual float PixelsPerUnit() const = 0;
};

/// Something drawn over the scene. The nodes under one are in canvas space, and no camera sees them.
class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual void Paint(Painter& painter) = 0;
};

}  // namespace engine
