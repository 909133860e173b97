#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Whatever is not UTF-8 becomes a question mark.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// How a text may be made to fit its box.
struct TypeStyle {
  float size = 32;
  /// As small as the type may get.
  float minSize = 32;
  /// From one line to the next, in sizes.
  float lineSpacing = 1.2f;
  bool wrap = true;

  bool operator==(const TypeStyle&) const = default;
};

/// A text broken into lines, at the size at which it fits.
struct TypeBlock {
  struct Line {
    std::u32string characters;
    float width = 0;
  };

  std::vector<Line> lines;
  float size = 0;
  Vec2 extent{0};
};

/// By how much a character of size 1 is thickened all round. The face is lighter than the art around it, but the
/// strokes of Chinese characters have little room to grow.
float ExtraWeight(char32_t character);
/// How far the pen moves past a character of size 1, with the gap that keeps outlines apart.
float LetterWidth(char32_t character);

/// Lines break at blanks and between Chinese characters; inside a word only when the type can get no smaller. A side
/// of the box that is 0 sets no limit.
TypeBlock Typeset(std::string_view text, const TypeStyle& style, Vec2 box);

}  // namespace engine
