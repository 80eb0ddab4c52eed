#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace soma {

/// One of the three installed typefaces, opened on first use. One that is missing is reported once and draws nothing.
class Font {
public:
    using GlyphId = std::uint32_t;

    /// Coverage, top row first.
    struct Bitmap {
        Size size;
        /// From the pen on the baseline to the bottom left corner.
        Size offset;
        Bytes pixels;
    };

    static Font& ForText(bool bold);
    static Font& ForIcons();
    Font(const Font&) = delete;
    ~Font();

    GlyphId GlyphOf(char32_t character) { return MetricsOf(character).glyph; }
    /// In font sizes.
    float Advance(char32_t character) { return MetricsOf(character).advance; }
    /// The glyph that stands for a whole word, as an icon does for its name. An unknown word is reported once and gives
    /// 0.
    GlyphId Ligature(const std::string& word);
    /// `shift` moves the glyph right by a fraction of a pixel.
    Bitmap Rasterize(GlyphId glyph, float pixelSize, float shift);

private:
    struct Metrics {
        GlyphId glyph = 0;
        float advance = 0;
    };

    Font(const char* family, bool bold);
    const Metrics& MetricsOf(char32_t character);

    FT_LibraryRec_* mLibrary = nullptr;
    FT_FaceRec_* mFace = nullptr;
    std::unordered_map<char32_t, Metrics> mMetrics;
    std::unordered_map<std::string, GlyphId> mLigatures;
    Bytes mSubstitutions;
};

} // namespace soma
