#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

// Tweens of the interface.
namespace engine::tween {

// Their target, for tween::Kill, is the component.
Tween Fade(const Ref<Graphic>& graphic, float alpha, float seconds);
Tween Fade(const Ref<CanvasGroup>& group, float alpha, float seconds);
Tween Tint(const Ref<Graphic>& graphic, Color color, float seconds);
Tween Fill(const Ref<Image>& image, float fill, float seconds);
Tween SliderValue(const Ref<Slider>& slider, float value, float seconds);

// Their target is the node, as with its other motions.
Tween AnchoredMove(AnyNode node, Vec2 to, float seconds);
Tween AnchoredMoveX(AnyNode node, float to, float seconds);
Tween AnchoredMoveY(AnyNode node, float to, float seconds);
Tween Size(AnyNode node, Vec2 to, float seconds);

}  // namespace engine::tween
