/*
 * Builds each interface tween from a way to read the present value, a way to write it and an end
 * value. Graphics, groups, images and sliders go through Property or Field with the component as
 * target. Motions of a rect go through OfRect, which looks the rect up from the node but hands the
 * node itself to the tween as target.
 */
#include "engine/ui/Tweens.h"

namespace engine::tween {
namespace {

// T is deduced from both the setter and the end value, so the two must name exactly the same type.
// std::invoke lets the getter be a member function or a free one such as AnchoredX.
template <class Get, class T>
Tween OfRect(AnyNode node, Get get, void (Rect::*set)(T), T to, float seconds) {
  const Ref<Rect> rect = RectOf(node);
  return Value(
      *node, [=] { return std::invoke(get, *rect); }, [=](const T& value) { std::invoke(set, *rect, value); }, to,
      seconds);
}

float AnchoredX(const Rect& rect) { return rect.AnchoredPosition().x; }
float AnchoredY(const Rect& rect) { return rect.AnchoredPosition().y; }

}  // namespace

Tween Fade(const Ref<Graphic>& graphic, float alpha, float seconds) {
  return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Fade(const Ref<CanvasGroup>& group, float alpha, float seconds) {
  return Field(group, &CanvasGroup::alpha, alpha, seconds);
}

Tween Tint(const Ref<Graphic>& graphic, Color color, float seconds) {
  // The colour carries its own alpha, so a tint moves that as well.
  return Field(graphic, &Graphic::color, color, seconds);
}

Tween Fill(const Ref<Image>& image, float fill, float seconds) { return Field(image, &Image::fill, fill, seconds); }

Tween SliderValue(const Ref<Slider>& slider, float value, float seconds) {
  // Goes through SetValue, so the slider keeps each step between its ends and listeners hear of
  // the changes along the way.
  return Property(slider, &Slider::Value, &Slider::SetValue, value, seconds);
}

Tween AnchoredMove(AnyNode node, Vec2 to, float seconds) {
  return OfRect(node, &Rect::AnchoredPosition, &Rect::SetAnchoredPosition, to, seconds);
}

Tween AnchoredMoveX(AnyNode node, float to, float seconds) {
  return OfRect(node, AnchoredX, &Rect::SetAnchoredX, to, seconds);
}

Tween AnchoredMoveY(AnyNode node, float to, float seconds) {
  return OfRect(node, AnchoredY, &Rect::SetAnchoredY, to, seconds);
}

Tween Size(AnyNode node, Vec2 to, float seconds) { return OfRect(node, &Rect::Size, &Rect::SetSize, to, seconds); }

}  // namespace engine::tween
