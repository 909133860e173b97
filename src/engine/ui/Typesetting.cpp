/*
 * Sets UTF-8 text in a box by trying sizes from the largest down. Typeset decodes the text once,
 * has BreakLines cut it up at each size, and stops at the first size that fits, or at the smallest
 * whether it fits or not. BreakLines and AddLine both measure with LetterWidth, so the stored
 * widths agree with the ones that decided the breaks.
 */
#include "engine/ui/Typesetting.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/ui/Font.h"

namespace engine {
namespace {

constexpr float kLetterGap = 0.02f;
constexpr float kLetterWeight = 0.017f;
constexpr float kIdeographWeight = 0.005f;
/// Lets a box that was measured from a text hold it.
constexpr float kSlack = 0.01f;
constexpr char32_t kFirstIdeograph = 0x2e80;
constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》」』”’…%,.!?:;)";
constexpr std::u32string_view kNeverLast = U"（《「『“‘(";
/// The least code point that needs one, two, three and four bytes.
constexpr char32_t kLeastOfLength[] = {0, 0x80, 0x800, 0x10000};

// Takes at least one byte off the text, so decoding ends on any input. The ones that open the lead
// byte give the length: 0xe4 has three, and 0xe4 0xb8 0xad becomes 0x4e2d.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return '?';
  char32_t character = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that cuts the sequence short is left in place, since it may begin the next
    // character.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return '?';
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
  // Overlong forms are refused too: 0xc0 0x80 decodes to 0, below the 0x80 at which two bytes
  // begin.
  return character < kLeastOfLength[length - 1] || character > 0x10ffff || isSurrogate ? '?' : character;
}

// No break comes before a blank, so a run of blanks stays at the end of its line, where AddLine
// trims it.
bool MayBreakBetween(char32_t before, char32_t after) {
  if (after == ' ' || kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) {
    return false;
  }
  return before == ' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

void AddLine(TypeBlock& block, std::u32string_view characters) {
  while (characters.ends_with(' ')) characters.remove_suffix(1);
  float width = 0;
  for (const char32_t character : characters) width += LetterWidth(character) * block.size;
  block.lines.push_back({std::u32string(characters), width});
  block.extent.x = std::max(block.extent.x, width);
}

TypeBlock BreakLines(std::u32string_view text, float size, float width, bool splitWords) {
  TypeBlock block{.size = size};
  std::size_t start = 0;
  std::size_t lastBreak = 0;
  float pen = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (i > start && MayBreakBetween(text[i - 1], text[i])) lastBreak = i;
    pen += LetterWidth(text[i]) * size;
    // A blank may overhang, as it will be trimmed. Asking for i > start leaves at least one
    // character on a line; otherwise a box narrower than a letter would add empty lines without
    // end.
    const bool full = pen > width && text[i] != ' ' && (lastBreak > start || (splitWords && i > start));
    if (text[i] != '\n' && !full) {
      ++i;
      continue;
    }
    const std::size_t end = text[i] != '\n' && lastBreak > start ? lastBreak : i;
    AddLine(block, text.substr(start, end - start));
    // Going back to the break measures the carried letters again on the new line. The old
    // lastBreak is now no greater than start, which marks it as used up.
    start = i = text[end] == '\n' ? end + 1 : end;
    pen = 0;
  }
  // Runs for an empty text too, so a block has at least one line and Typeset can take one off the
  // count.
  AddLine(block, text.substr(start));
  return block;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t character : text) {
    int following = 3;
    while (character < kLeastOfLength[following]) --following;
    // The shift leaves the length mark in the low byte: for 0x4e2d two bytes follow, 0xff80 >> 2
    // ends in 0xe0, and the lead becomes 0xe4.
    bytes += static_cast<char>((following > 0 ? 0xff80 >> following : 0) | character >> 6 * following);
    while (following-- > 0) bytes += static_cast<char>(0x80 | (character >> 6 * following & 0x3f));
  }
  return bytes;
}

float ExtraWeight(char32_t character) { return character < kFirstIdeograph ? kLetterWeight : kIdeographWeight; }

float LetterWidth(char32_t character) {
  return character < ' ' ? 0 : font::Advance(character) + 2 * ExtraWeight(character) + kLetterGap;
}

TypeBlock Typeset(std::string_view text, const TypeStyle& style, Vec2 box) {
  constexpr float kBoundless = std::numeric_limits<float>::infinity();
  const Vec2 room(box.x > 0 ? box.x + kSlack : kBoundless, box.y > 0 ? box.y + kSlack : kBoundless);
  const std::u32string characters = DecodeUtf8(text);
  for (float size = style.size;; size = std::max(size - 1, style.minSize)) {
    const bool smallest = size <= style.minSize;
    TypeBlock block = BreakLines(characters, size, style.wrap ? room.x : kBoundless, smallest);
    // The last line adds its size but no spacing: three lines of size 10 at 1.2 are 34 high.
    block.extent.y = size * (1 + style.lineSpacing * static_cast<float>(block.lines.size() - 1));
    if (smallest || (block.extent.x <= room.x && block.extent.y <= room.y)) return block;
  }
}

}  // namespace engine
