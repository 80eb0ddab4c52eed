/*
 * Prepare surveys the painting for changes and reach; Draw then refills the quad list only if the
 * look or the rounded density differs from what it was filled for.
 */
#include "engine/canvas/graphics/WorldPainting.h"

#include <utility>

#include "engine/canvas/graphics/Survey.h"
#include "engine/canvas/graphics/Tessellator.h"
#include "engine/scene/SceneObject.h"

namespace soma {

std::uint64_t WorldPainting::Prepare() {
    Survey survey;
    Paint(survey);
    mReach = survey.Reach();
    // Zero never equals a density computed in Draw, so the next Draw has to refill.
    if (std::exchange(mLook, survey.Look()) != survey.Look())
        mDensity = 0;
    return mLook;
}

Bounds WorldPainting::DrawnBounds() const {
    return mReach.IsEmpty() ? Bounds() : mReach.Transformed(DrawnObject().WorldMatrix());
}

void WorldPainting::Draw(const View& view) {
    const Mat4& toWorld = DrawnObject().WorldMatrix();
    const float exact = view.PixelsPerUnit(view.DepthOf(DrawnBounds().Center())) * glm::length(Vec3(toWorld[1]));
    // In steps, so that a moving camera seldom asks for new glyphs.
    constexpr float StepsToDouble = 3;
    // An exact density of 100 becomes about 101.6, as does everything from roughly 91 to 114.
    const float density = std::exp2(std::round(std::log2(std::max(exact, 1e-6f)) * StepsToDouble) / StepsToDouble);
    if (std::exchange(mDensity, density) != density) {
        mList.Clear();
        Tessellator tessellator(mList, density);
        Paint(tessellator);
    }
    mList.Draw(view.worldToClip * toWorld);
}

} // namespace soma
