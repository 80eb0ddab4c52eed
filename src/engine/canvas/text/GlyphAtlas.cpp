/*
 * Draws glyphs on demand and packs them into texture pages, so that later lookups of the same key
 * reuse them. Pixels are first collected in memory, and a page passes them to its texture when it
 * is next bound. Only the newest page takes further glyphs.
 */
#include "engine/canvas/text/GlyphAtlas.h"

#include <utility>

namespace soma {
namespace {

/// Blending happens on sRGB values, which thins light strokes on a dark ground. This gives them back their weight.
std::uint8_t Weighted(std::uint8_t coverage) {
    // Lifts the middle and leaves the ends alone: 128 becomes 153, while 0 and 255 stay.
    return static_cast<std::uint8_t>(coverage + coverage * (255 - coverage) * 2 / (255 * 5));
}

} // namespace

std::optional<Size> GlyphPage::Insert(const Font::Bitmap& bitmap) {
    // Glyphs stand in rows from left to right. A full row is closed, and the next starts a gap
    // below its tallest glyph.
    if (mShelf.x + bitmap.size.x + Gap > Side)
        mShelf = {Gap, mShelf.y + std::exchange(mShelfHeight, 0) + Gap};
    if (mShelf.x + bitmap.size.x + Gap > Side || mShelf.y + bitmap.size.y + Gap > Side)
        return std::nullopt;
    const Size at = mShelf;
    for (int row = 0; row < bitmap.size.y; ++row)
        std::ranges::transform(std::span(bitmap.pixels).subspan(row * bitmap.size.x, bitmap.size.x),
                               mPixels.begin() + (at.y + row) * Side + at.x, Weighted);
    mShelf.x += bitmap.size.x + Gap;
    mShelfHeight = std::max(mShelfHeight, bitmap.size.y);
    // Rows are filled downwards, so the first one touched since the last upload is also the
    // topmost.
    mFirstStaleRow = mFirstStaleRow.value_or(at.y);
    return at;
}

void GlyphPage::Bind() {
    const auto stale = std::exchange(mFirstStaleRow, std::nullopt);
    if (!mTexture)
        mTexture.Allocate(Size(Side), gl::Format::R8, mPixels.data());
    else if (stale)
        mTexture.Update({0, *stale}, {Side, std::min(mShelf.y + mShelfHeight, Side) - *stale}, &mPixels[*stale * Side]);
    mTexture.Bind();
}

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

float GlyphAtlas::NearestSize(float pixels) {
    // Rounding keeps the number of distinct sizes small: 13.3 becomes 13.5, and 40.4 becomes 40.
    const float step = pixels < 32 ? 0.5f : 1;
    return pixels >= 1 ? std::min(std::round(pixels / step) * step, LargestSize) : 1;
}

GlyphAtlas::Glyph GlyphAtlas::Find(const Key& key) {
    if (const auto found = mGlyphs.find(key); found != mGlyphs.end())
        return found->second;
    constexpr int MostPages = 16;
    // Starts over with an empty atlas instead of dropping single glyphs. This happens on the first
    // miss after a 17th page was opened.
    if (mPageCount > MostPages)
        *this = {};
    return mGlyphs[key] = Store(key.font->Rasterize(key.id, key.size, static_cast<float>(key.phase) / Phases));
}

GlyphAtlas::Glyph GlyphAtlas::Store(const Font::Bitmap& bitmap) {
    // A glyph without pixels, such as a space, takes no place and opens no page.
    if (bitmap.pixels.empty())
        return {};
    auto at = mPage ? mPage->Insert(bitmap) : std::nullopt;
    if (!at) {
        mPage = std::make_shared<GlyphPage>();
        ++mPageCount;
        at = mPage->Insert(bitmap);
    }
    // Failing on a fresh page means that the glyph is too large for any.
    if (!at)
        return {};
    // Half an empty pixel is drawn all round, so that a turned or scaled glyph has soft edges.
    constexpr float Rim = 0.5f, Side = GlyphPage::Side;
    const Vec2 first = Vec2(*at) - Rim, last = Vec2(*at + bitmap.size) + Rim;
    return {mPage,
            {Vec2(bitmap.offset) - Rim, Vec2(bitmap.offset + bitmap.size) + Rim},
            {Vec2(first.x, last.y) / Side, Vec2(last.x, first.y) / Side}};
}

} // namespace soma
