#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/canvas/text/Font.h"
#include "engine/render/Gl.h"

namespace soma {

/// One texture of glyphs, filled shelf by shelf.
class GlyphPage {
public:
    static constexpr int Side = 1024;

    /// Where the bitmap's first row begins. None when there is no room.
    std::optional<Size> Insert(const Font::Bitmap& bitmap);
    void Bind();

private:
    /// Empty pixels round each glyph: multisampling shades points a little outside a quad.
    static constexpr int Gap = 3;

    Bytes mPixels = Bytes(Side * Side);
    Size mShelf{Gap};
    int mShelfHeight = 0;
    /// Rows from here to the end of the last shelf are yet to be uploaded.
    std::optional<int> mFirstStaleRow;
    gl::Texture mTexture;
};

/// Keeps glyphs as they were drawn for each size in pixels. When it has grown large it starts afresh; a page lives on
/// for as long as a quad list uses it.
class GlyphAtlas {
public:
    /// Steps within a pixel at which a glyph can begin.
    static constexpr int Phases = 4;
    static constexpr float LargestSize = 320;

    struct Key {
        Font* font;
        Font::GlyphId id;
        /// From `NearestSize`.
        float size;
        int phase;

        auto operator<=>(const Key&) const = default;
    };

    struct Glyph {
        /// Null for a glyph without ink.
        std::shared_ptr<GlyphPage> page;
        /// In pixels from the pen.
        Rect box;
        Rect uv;
    };

    static GlyphAtlas& Shared();
    /// Sizes come in steps, so that a text that grows does not need new glyphs in every frame.
    static float NearestSize(float pixels);

    Glyph Find(const Key& key);

private:
    Glyph Store(const Font::Bitmap& bitmap);

    std::map<Key, Glyph> mGlyphs;
    std::shared_ptr<GlyphPage> mPage;
    int mPageCount = 0;
};

} // namespace soma
