/*
 * Keeps the picture quality as an index into a fixed table, starting at the third entry.
 */
#include "engine/app/Quality.h"

#include <algorithm>
#include <array>

namespace soma {
namespace {

constexpr std::array<QualityLevel, 4> AllLevels{{{"低", 1, 3}, {"中", 2, 1.5f}, {"高", 4, 0.9f}, {"极高", 8, 0.5f}}};
int level = 2;

} // namespace

std::span<const QualityLevel> Quality::Levels() {
    return AllLevels;
}

int Quality::Level() {
    return level;
}

void Quality::SetLevel(int wanted) {
    // Keeps `Current()` within the table: 7 becomes 3, and -1 becomes 0.
    level = std::clamp(wanted, 0, static_cast<int>(AllLevels.size()) - 1);
}

} // namespace soma
