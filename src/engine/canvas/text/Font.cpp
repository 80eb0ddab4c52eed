/*
 * Finds installed typefaces through Fontconfig and reads glyphs, advances and ligatures from them
 * with FreeType. Metrics and ligatures are cached per font, failures included, while bitmaps are
 * drawn anew at each call. A font that could not be opened keeps a null face, which the methods
 * test before they use it, so they then give zeros or an empty bitmap.
 */
#include "engine/canvas/text/Font.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/tttables.h>
#include <freetype/tttags.h>

#include "engine/canvas/text/Ligatures.h"
#include "engine/core/Log.h"

namespace soma {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

FT_Face OpenFace(FT_Library library, const char* family, bool bold) {
    // Loading the configuration scans the installed fonts, so it is done once and shared by all
    // typefaces.
    static const Owned<FcConfig> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const int weight = bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
    const Owned<FcPattern> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger, weight, nullptr),
        FcPatternDestroy);
    const Owned<FcObjectSet> asked(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr), FcObjectSetDestroy);
    const Owned<FcFontSet> found(FcFontList(config.get(), pattern.get(), asked.get()), FcFontSetDestroy);
    // Takes the first match that FreeType can open; a file that fails just leads on to the next.
    for (int i = 0; found && i < found->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        FcPatternGetString(found->fonts[i], FC_FILE, 0, &file);
        FcPatternGetInteger(found->fonts[i], FC_INDEX, 0, &index);
        const char* path = reinterpret_cast<const char*>(file);
        FT_Face face = nullptr;
        // The web formats of the same font would have to be unpacked first.
        if (path && !std::string_view(path).contains(".woff") && FT_New_Face(library, path, index, &face) == 0)
            return face;
    }
    return nullptr;
}

Bytes ReadTable(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    // With a length of zero, FreeType only reports the size of the table, and the second call
    // fills the buffer. A table that is absent leaves the length at zero and the result empty.
    FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length);
    Bytes table(length);
    FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length);
    return table;
}

} // namespace

Font& Font::ForText(bool bold) {
    constexpr const char* Family = "Noto Sans CJK SC";
    if (bold) {
        static Font font(Family, true);
        return font;
    }
    static Font font(Family, false);
    return font;
}

Font& Font::ForIcons() {
    static Font font("Material Icons", false);
    return font;
}

Font::Font(const char* family, bool bold) {
    if (FT_Init_FreeType(&mLibrary) == 0)
        mFace = OpenFace(mLibrary, family, bold);
    if (!mFace)
        Log::Error("The font \"{}\" is not installed", family);
}

Font::~Font() {
    // This also closes the faces opened from the library, so the face needs no call of its own.
    FT_Done_FreeType(mLibrary);
}

Font::GlyphId Font::Ligature(const std::string& word) {
    const auto [place, isNew] = mLigatures.try_emplace(word);
    // The entry is made before the search, so an unknown word keeps its 0 and is not searched for
    // or reported again.
    if (!isNew || !mFace)
        return place->second;
    if (mSubstitutions.empty())
        mSubstitutions = ReadTable(mFace, TTAG_GSUB);
    std::vector<GlyphId> letters;
    for (const char letter : word)
        letters.push_back(GlyphOf(static_cast<unsigned char>(letter)));
    place->second = FindLigature(mSubstitutions, letters);
    if (place->second == 0)
        Log::Error("There is no icon \"{}\"", word);
    return place->second;
}

Font::Bitmap Font::Rasterize(GlyphId glyph, float pixelSize, float shift) {
    // FreeType counts sizes in 64ths of a point, and at 72 dots per inch a point is a pixel: 12.5
    // pixels become 800.
    if (!mFace || FT_Set_Char_Size(mFace, 0, std::lround(pixelSize * 64), 72, 72) != 0)
        return {};
    FT_Vector delta{std::lround(shift * 64), 0};
    // The transform stays with the face, so it is set for each glyph, even for a shift of zero.
    FT_Set_Transform(mFace, nullptr, &delta);
    // The text faces carry their own hints; the automatic hinter would be slow to start and would bend icons.
    if (FT_Load_Glyph(mFace, glyph, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_NO_AUTOHINT) != 0)
        return {};
    const FT_Bitmap& drawn = mFace->glyph->bitmap;
    Bitmap bitmap{Size(drawn.width, drawn.rows)};
    // FreeType gives the top edge above the baseline. A top of 9 with 12 rows puts the bottom at
    // -3.
    bitmap.offset = {mFace->glyph->bitmap_left, mFace->glyph->bitmap_top - bitmap.size.y};
    // Rows may be padded in FreeType's buffer, so they are copied one by one into a tight array.
    for (int row = 0; row < bitmap.size.y; ++row)
        std::copy_n(drawn.buffer + row * drawn.pitch, drawn.width, std::back_inserter(bitmap.pixels));
    return bitmap;
}

const Font::Metrics& Font::MetricsOf(char32_t character) {
    const auto [place, isNew] = mMetrics.try_emplace(character);
    if (isNew && mFace) {
        const GlyphId glyph = FT_Get_Char_Index(mFace, character);
        FT_Fixed advance = 0;
        FT_Get_Advance(mFace, glyph, FT_LOAD_NO_SCALE, &advance);
        // Dividing by the units of the em square makes the advance independent of size: 500 of
        // 1000 units is 0.5.
        place->second = {glyph, static_cast<float>(advance) / mFace->units_per_EM};
    }
    return place->second;
}

} // namespace soma
