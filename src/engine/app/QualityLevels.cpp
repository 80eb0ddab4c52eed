/*
 * Maps four named steps onto the renderer's quality and level-of-detail settings and keeps no
 * state of its own: Set writes a step's pair of values, and Current works the step out again from
 * them.
 */
#include "engine/app/QualityLevels.h"

#include <algorithm>
#include <array>

#include "engine/render/FrameRenderer.h"

namespace soma {
namespace {

struct Level {
    const char* name;
    Quality quality;
    bool levelsOfDetail;
};

// A step's index here is the number that Current returns and Set takes, so reordering the rows
// changes what a stored number means.
constexpr std::array<Level, 4> Levels{{{"流畅", Quality::Draft, true},
                                       {"均衡", Quality::Automatic, true},
                                       {"精细", Quality::Fine, true},
                                       {"极致", Quality::Fine, false}}};
constexpr int Highest = Levels.size() - 1;

} // namespace

std::vector<std::string> QualityLevels::Names() {
    std::vector<std::string> names;
    for (const Level& level : Levels)
        names.emplace_back(level.name);
    return names;
}

int QualityLevels::Current() {
    const RenderSettings& settings = FrameRenderer::Current().settings;
    // The last two steps share Quality::Fine, and the search below stops at the first of them,
    // index 2, so index 3 has to be told apart beforehand.
    if (settings.quality == Quality::Fine && !settings.levelsOfDetail)
        return Highest;
    return static_cast<int>(std::ranges::find(Levels, settings.quality, &Level::quality) - Levels.begin());
}

void QualityLevels::Set(int level) {
    // A level of 7 becomes 3, and -1 becomes 0.
    const Level& wanted = Levels[std::clamp(level, 0, Highest)];
    RenderSettings& settings = FrameRenderer::Current().settings;
    settings.quality = wanted.quality;
    settings.levelsOfDetail = wanted.levelsOfDetail;
}

} // namespace soma
