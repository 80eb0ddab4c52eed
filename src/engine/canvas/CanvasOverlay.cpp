/*
 * Watches the screen graphics for changes and rebuilds the quad list when their looks differ from
 * the last ones. Prepare must run before Draw, which just replays that list, and it also sets the
 * area that ChangedArea reports.
 */
#include "engine/canvas/CanvasOverlay.h"

#include "engine/app/Screen.h"
#include "engine/canvas/CanvasItems.h"
#include "engine/canvas/graphics/Survey.h"
#include "engine/canvas/graphics/Tessellator.h"

namespace soma {

namespace {

/// Smoothed edges may reach a little beyond what a graphic covers.
constexpr float EdgeMargin = 2;

// A reach from 10.4 to 20.2 becomes 8 to 23.
Rect WholePixelsAround(const Bounds& reach) {
    if (reach.IsEmpty())
        return {};
    return {glm::floor(Vec2(reach.min) - EdgeMargin), glm::ceil(Vec2(reach.max) + EdgeMargin)};
}

} // namespace

bool CanvasOverlay::Prepare(Size) {
    if (!Screen::CanDraw())
        return false;
    const auto items = ScreenItems();
    std::vector<Seen> seen;
    seen.reserve(items.size());
    Fingerprint look;
    for (const CanvasItem& item : items) {
        // A survey of its own for each item keeps its look and reach apart from the others.
        Survey survey;
        PaintItems(survey, std::span(&item, 1));
        seen.push_back({item.graphic, survey.Look(), WholePixelsAround(survey.Reach())});
        look.Add(survey.Look());
    }
    // Stores the new look while comparing the old; on no change the list and mChanged stay as they
    // were.
    if (std::exchange(mLook, look.Value()) == look.Value())
        return false;
    mChanged = Between(mSeen, seen);
    mSeen = std::move(seen);
    mList.Clear();
    Tessellator tessellator(mList);
    PaintItems(tessellator, items);
    return true;
}

std::optional<Rect> CanvasOverlay::Between(std::span<const Seen> before, std::span<const Seen> after) {
    if (!std::ranges::equal(before, after, {}, &Seen::graphic, &Seen::graphic))
        return std::nullopt;
    Rect changed;
    // Takes in the old reach as well as the new, so that the place a graphic has left is covered
    // too.
    for (std::size_t i = 0; i < after.size(); ++i)
        if (before[i].look != after[i].look || before[i].reach != after[i].reach)
            changed = changed.Union(before[i].reach).Union(after[i].reach);
    return changed;
}

void CanvasOverlay::Draw(Size screen) {
    // Maps pixels to -1..1: at a width of 1920, x = 960 gives 960 * 2 / 1920 - 1 = 0.
    mList.Draw(Pose{.position = {-1, -1, 0}, .scale = Vec3(2.f / Vec2(screen), 0)}.Matrix());
}

} // namespace soma
