/*
 * Finds a face for a character and draws it into a bitmap with FreeType. The faces are opened
 * once, on first use, in the order of kFamilies, and Has, Advance and Draw all look characters up
 * through Find, so they agree on the face. Draw takes a glyph through outline, optional thickening
 * and rendering, and Copy turns the result into white pixels with the coverage as alpha.
 */
#include "engine/ui/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/scene/Faults.h"

namespace engine::font {
namespace {

constexpr const char* kFamilies[] = {"Smiley Sans", "WenQuanYi Micro Hei"};
/// FreeType's lengths are in 64ths of a pixel.
constexpr float kSubpixels = 64;

// Makes a C function the deleter's type, so an Owned pointer stores no function pointer.
// unique_ptr does not call it for null.
template <auto Free>
struct FreeWith {
  void operator()(auto* owned) const { Free(owned); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

class Faces {
 public:
  static Faces& Get() {
    static Faces faces;
    return faces;
  }

  /// The first face that has the character; without one, index 0 is the main face's sign for a missing character.
  std::pair<FT_Face, FT_UInt> Find(char32_t character) const {
    for (FT_Face face : faces_) {
      if (const FT_UInt index = FT_Get_Char_Index(face, character)) return {face, index};
    }
    // There is a front, because the constructor throws when no face could be opened.
    return {faces_.front(), 0};
  }

  FT_Library Library() const { return library_.get(); }

 private:
  Faces() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw FatalError("FreeType does not start");
    // Owned before anything else can throw, so a failure further down still shuts the library
    // down.
    library_.reset(library);
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    for (const char* family : kFamilies) Open(config.get(), family);
    if (faces_.empty()) throw FatalError("no font is installed; the game needs Smiley Sans and WenQuanYi Micro Hei");
  }

  /// Where the family is not installed, fontconfig answers the nearest thing.
  void Open(FcConfig* config, const char* family) {
    const Owned<FcPattern, FcPatternDestroy> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(family)));
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(config, wanted.get(), &result));
    FcChar8* file = nullptr;
    // The string belongs to `match`, which therefore has to outlive the opening of the face. A
    // family without a usable file is passed over.
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return;
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), reinterpret_cast<const char*>(file), index, &face) == 0) faces_.push_back(face);
  }

  Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
  /// The library frees them.
  std::vector<FT_Face> faces_;
};

// Replaces the shape by its outer border, filled, so the result covers the character's body as
// well. The radius is in 64ths: 2 pixels become 128. Without a stroker the shape stays as it was.
void Thicken(FT_Glyph& shape, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(Faces::Get().Library(), &stroker) != 0) return;
  FT_Stroker_Set(stroker, RoundToInt(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

/// With a clear pixel all round, for the filter to fade out in.
Glyph Copy(const FT_BitmapGlyphRec& drawn) {
  const int width = static_cast<int>(drawn.bitmap.width);
  const int height = static_cast<int>(drawn.bitmap.rows);
  if (width == 0 || height == 0) return {};
  // The origin is the padded bitmap's lower left corner, with y up. For left 2, top 10 and height
  // 12 it is (1, -3): the drawing's bottom is at -2, and the clear row lies one below.
  Glyph glyph{{width + 2, height + 2}, Vec2(drawn.left - 1, drawn.top - height - 1)};
  // The clear pixels are white too, so filtering across the edge blends only alpha and brings in
  // no dark fringe.
  glyph.bitmap.pixels.assign(static_cast<std::size_t>(width + 2) * (height + 2), {255, 255, 255, 0});
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Rows are stepped by pitch, which may differ from the width.
      glyph.bitmap.pixels[(y + 1) * (width + 2) + x + 1].a = drawn.bitmap.buffer[y * drawn.bitmap.pitch + x];
    }
  }
  return glyph;
}

}  // namespace

bool Has(char32_t character) { return Faces::Get().Find(character).second != 0; }

float Advance(char32_t character) {
  const auto [face, index] = Faces::Get().Find(character);
  FT_Fixed advance = 0;
  // Unscaled, the advance is in font units and does not depend on the size Draw last set on the
  // shared face. 500 units of 1000 to the em give 0.5.
  FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
  return static_cast<float>(advance) / face->units_per_EM;
}

Glyph Draw(char32_t character, int size, float outline) {
  const auto [face, index] = Faces::Get().Find(character);
  FT_Glyph shape = nullptr;
  // The size is set each time because the face is shared by all sizes. Embedded bitmaps are
  // refused, since the stroker needs an outline.
  if (FT_Set_Pixel_Sizes(face, 0, size) != 0 ||
      FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face->glyph, &shape) != 0) {
    return {};
  }
  if (outline > 0) Thicken(shape, outline);
  const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
  // Takes ownership only now, because a successful conversion frees the outline and puts the
  // bitmap glyph in `shape`. After a failure `shape` is still the outline, and is freed here just
  // the same.
  const Owned<FT_GlyphRec, FT_Done_Glyph> owned(shape);
  return drawn ? Copy(*reinterpret_cast<FT_BitmapGlyph>(shape)) : Glyph{};
}

}  // namespace engine::font
