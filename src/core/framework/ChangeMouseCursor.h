#pragma once

#include "core/framework/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace game {

/// Draws a small picture in place of the system's pointer. It belongs on a canvas that lies over all others.
class ChangeMouseCursor final : public Graphic {
 public:
  Asset<Sprite> mouseTexture;

  void Describe(Fields& fields) override;
  void Created() override;
  void Update() override;
  /// Only puts the picture in its place: its size is in the window's pixels, which nobody knows before.
  void Paint(Painter& painter, float alpha) override;
  /// Gives the system's pointer back.
  void Disabled() override;

 private:
  Ref<Rect> _picture;
};

}  // namespace game
