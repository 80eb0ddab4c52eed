#pragma once

#include "engine/core/Result.h"

namespace soma {

/// The glyph that an OpenType "GSUB" table puts for exactly this run of glyphs, or 0.
std::uint32_t FindLigature(ByteView table, std::span<const std::uint32_t> glyphs);

} // namespace soma
