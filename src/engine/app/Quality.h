#pragma once

#include <span>
#include <string_view>

namespace soma {

struct QualityLevel {
    std::string_view name;
    int samples;       ///< For smooth edges, at most: the renderer takes fewer where they would be too slow.
    float detailError; ///< How far a coarser level of detail may stray, in pixels.
};

/// How much the picture may cost.
class Quality {
public:
    /// Lowest first.
    static std::span<const QualityLevel> Levels();
    static const QualityLevel& Current() { return Levels()[Level()]; }
    static int Level();
    /// The level is clamped. The next frame is drawn anew.
    static void SetLevel(int level);
};

} // namespace soma
