#pragma once

#include "engine/ui/Sheets.h"

// The game's one typeface: Smiley Sans, and WenQuanYi Micro Hei for the characters that it lacks.
namespace engine::font {

/// Whether either face can draw it.
bool Has(char32_t character);
/// How far the pen moves past a character of size 1.
float Advance(char32_t character);

struct Glyph {
  /// White, with the shape in its alpha. Empty for a blank.
  Bitmap bitmap;
  /// The bitmap's bottom left, in pixels from the pen.
  Vec2 corner{0};
};
/// A character `size` pixels high, thickened all round by `outline` pixels.
Glyph Draw(char32_t character, int size, float outline);

}  // namespace engine::font
