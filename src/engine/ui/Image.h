#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// Sliced keeps the sprite's borders at their size; a sprite without borders is simply stretched.
NAMED_ENUM(ImageMode, Sliced, Simple, Tiled);
/// The way a fill grows. The two round ones start at the top.
NAMED_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, Anticlockwise);

/// A sprite, or without one a plain colour, over its rect. A rect that its file gives no size takes the sprite's.
class Image final : public Graphic {
 public:
  Asset<Sprite> sprite;
  ImageMode mode = ImageMode::Sliced;
  /// The largest picture of the sprite's shape that fits the rect.
  bool preserveAspect = false;
  /// The part that shows, from 0 to 1. A sliced bar keeps both its ends.
  float fill = 1;
  FillDirection fillDirection = FillDirection::Right;
  /// Shifts a tiled picture, in tiles.
  Vec2 tileOffset{0};
  bool additive = false;
  /// Draws in place of the plain shader, with `parameters` laid over its own.
  Asset<Material> material;
  ShaderParameters parameters;

  /// Gives the rect the sprite's size.
  void SetNativeSize();

  void Paint(Painter& painter, float alpha) override;
  void Describe(Fields& fields) override;
  void Loaded() override;
};

}  // namespace engine
