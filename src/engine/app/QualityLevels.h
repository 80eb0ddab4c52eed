#pragma once

#include <string>
#include <vector>

namespace soma {

/// The renderer's settings as a ladder that a user can step along.
class QualityLevels {
public:
    /// Lowest first.
    static std::vector<std::string> Names();
    static int Current();
    /// The level is clamped.
    static void Set(int level);
};

} // namespace soma
