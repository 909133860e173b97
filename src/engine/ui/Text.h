#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Typesetting.h"

namespace engine {

/// Outlined type in its rect, wrapped and made smaller until it fits. A side of the rect that is 0 sets no limit.
/// Nothing is measured until the text is drawn or asked for its size.
class Text final : public Graphic {
 public:
  float size = 32;
  /// As small as the type may get; the same as `size` for type that never shrinks.
  float minSize = 12;
  Spot align;
  bool wrap = true;
  float lineSpacing = 1.2f;
  /// The thickness of the outline and the drop of the shadow under it, as fractions of the size.
  float outline = 0.075f;
  float shadow = 0.05f;
  Color outlineColor{0.063f, 0.078f, 0.169f, 1};
  /// Above 0, the rect's width follows the text up to this much: for a label in a row.
  float fitWidth = 0;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  /// The text as it is drawn.
  const TypeBlock& Block();

  void Paint(Painter& painter, float alpha) override;
  void Describe(Fields& fields) override;
  void Loaded() override;
  void Enabled() override { FollowText(); }

 private:
  TypeStyle Style() const { return {size, glm::clamp(minSize, 1.0f, glm::max(size, 1.0f)), lineSpacing, wrap}; }
  void FollowText();

  std::string text_;
  std::optional<TypeBlock> block_;
  /// What the block was set for.
  TypeStyle blockStyle_;
  Vec2 blockBox_{0};
};

}  // namespace engine
