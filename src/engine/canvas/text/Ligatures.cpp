/*
 * Searches a font's ligature rules for one that fits a whole run of glyphs. Offsets lead from the
 * header to lookups, subtables and ligatures, all read through one view of 16-bit words. An offset
 * past the end gives an empty table whose counts read as zero, so the loops over it simply do not
 * run.
 */
#include "engine/canvas/text/Ligatures.h"

#include <optional>

namespace soma {
namespace {

/// Big-endian 16-bit words, some of which are offsets to further tables. Past the end all reads as zero.
struct Table {
    ByteView bytes;

    std::uint32_t operator[](std::size_t word) const {
        return 2 * word + 1 < bytes.size() ? bytes[2 * word] << 8 | bytes[2 * word + 1] : 0;
    }
    Table Follow(std::size_t word) const { return {bytes.subspan(std::min<std::size_t>((*this)[word], bytes.size()))}; }
};

std::optional<std::uint32_t> CoverageIndex(Table coverage, std::uint32_t glyph) {
    const bool hasRanges = coverage[0] == 2;
    for (std::uint32_t i = 0; i < coverage[1]; ++i) {
        if (!hasRanges && coverage[2 + i] == glyph)
            return i;
        // A range holds its first glyph, its last glyph and the index of the first: for 40, 45 and
        // 7, glyph 42 gets 7 + 42 - 40 = 9.
        if (const std::uint32_t first = coverage[2 + 3 * i];
            hasRanges && first <= glyph && glyph <= coverage[3 + 3 * i])
            return coverage[4 + 3 * i] + glyph - first;
    }
    return std::nullopt;
}

std::uint32_t FindInSubtable(Table subtable, std::span<const std::uint32_t> glyphs) {
    const auto index = CoverageIndex(subtable.Follow(1), glyphs.front());
    const Table candidates = index ? subtable.Follow(3 + *index) : Table{};
    for (std::uint32_t i = 0; i < candidates[0]; ++i) {
        const Table ligature = candidates.Follow(1 + i);
        // The count includes the first glyph, which the coverage has already matched, so the
        // stored components start with the second.
        bool matches = ligature[1] == glyphs.size();
        for (std::size_t k = 1; matches && k < glyphs.size(); ++k)
            matches = ligature[1 + k] == glyphs[k];
        if (matches)
            return ligature[0];
    }
    return 0;
}

} // namespace

std::uint32_t FindLigature(ByteView table, std::span<const std::uint32_t> glyphs) {
    constexpr std::uint32_t LigatureLookup = 4;
    const Table lookups = Table{table}.Follow(4);
    // An empty run stops here, because the subtable search reads the first glyph.
    for (std::uint32_t i = 0; !glyphs.empty() && i < lookups[0]; ++i) {
        const Table lookup = lookups.Follow(1 + i);
        for (std::uint32_t k = 0; lookup[0] == LigatureLookup && k < lookup[2]; ++k)
            if (const std::uint32_t found = FindInSubtable(lookup.Follow(3 + k), glyphs))
                return found;
    }
    return 0;
}

} // namespace soma
