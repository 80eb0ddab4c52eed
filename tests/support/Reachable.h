#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "drive/Sight.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/controls/Control.h"
#include "engine/scene/World.h"

// Whether what a build shows can be used at a size of the screen. Rectangles are in the engine's screen pixels.
namespace soma::test {

/// A window snapped to a quarter of a small desktop, a low one, a small phone held upright, a desktop, a 4K screen
/// and a larger phone held upright.
inline const std::vector<Size> EverySize{{640, 360}, {800, 450}, {360, 640}, {1280, 720}, {3840, 2160}, {720, 1280}};

/// Within half a pixel, for rounding.
inline bool IsOnScreen(const Rect& rect, Size size) {
    return glm::all(glm::greaterThanEqual(rect.min, Vec2(-0.5f))) &&
           glm::all(glm::lessThanEqual(rect.max, Vec2(size) + 0.5f));
}

namespace reachable {

/// What a window that waits for an answer spreads over the whole screen.
inline bool IsScrim(SceneObject& object, Size size) {
    const Rect rect = RectTransform::Of(object).ScreenRect();
    return glm::all(glm::lessThanEqual(rect.min, Vec2(0))) && glm::all(glm::greaterThanEqual(rect.max, Vec2(size)));
}

inline bool IsInMask(const SceneObject& object) {
    for (const SceneObject* above = object.Parent(); above; above = above->Parent())
        if (above->Get<RectMask>())
            return true;
    return false;
}

inline bool IsWithin(const SceneObject& object, const SceneObject& ancestor) {
    for (const SceneObject* at = &object; at; at = at->Parent())
        if (at == &ancestor)
            return true;
    return false;
}

/// The topmost graphic there is the object's, unless a scrim lies above it.
inline void ExpectReachedAt(Vec2 point, SceneObject& object, Size size) {
    const std::vector<CanvasHit> hits = Canvas::AllHitsAt(point);
    for (const CanvasHit& hit : hits) {
        SceneObject& above = hit.graphic->Owner();
        if (IsWithin(above, object)) {
            EXPECT_EQ(&above, &hits.front().graphic->Owner())
                << object.Path() << " is covered by " << hits.front().graphic->Owner().Path();
            return;
        }
        if (IsScrim(above, size))
            return;
    }
    ADD_FAILURE() << object.Path() << " takes no pointer in its middle";
}

} // namespace reachable

/// Every control that is shown on a screen canvas is whole on the screen, and a press in its middle reaches it,
/// unless a window that waits for an answer spreads over the screen. Rows of a scrolled list may be cut by its edge.
inline void ExpectControlsReachable(Size size) {
    for (Control* control : World::FindComponents<Control>()) {
        SceneObject& object = control->Owner();
        const Canvas* canvas = Canvas::RootOf(object);
        if (!canvas || canvas->space != CanvasSpace::Screen || !control->IsUsable() ||
            !drive::sight::IsVisible(object) || reachable::IsInMask(object))
            continue;
        const Rect rect = RectTransform::Of(object).ScreenRect();
        EXPECT_TRUE(IsOnScreen(rect, size)) << object.Path();
        reachable::ExpectReachedAt(rect.Center(), object, size);
    }
}

/// The cells of a grid together span most of its width, so that no column of empty room stands beside them. Cells
/// that all fit in one row may leave room.
inline void ExpectCellsSpanTheGrid(SceneObject& grid, float share = 0.9f) {
    const Rect room = RectTransform::Of(grid).ScreenRect();
    Rect cells{room.max, room.min};
    float row = 0;
    for (int i = 0; i < grid.ChildCount(); ++i)
        if (SceneObject& cell = grid.Child(i); cell.IsActive()) {
            const Rect rect = RectTransform::Of(cell).ScreenRect();
            cells = {glm::min(cells.min, rect.min), glm::max(cells.max, rect.max)};
            row = std::max(row, rect.Height());
        }
    if (cells.Height() < 1.5f * row)
        return;
    EXPECT_GE(cells.Width(), share * room.Width()) << grid.Path() << ": its cells span " << cells.min.x << " to "
                                                   << cells.max.x << " of " << room.min.x << " to " << room.max.x;
}

} // namespace soma::test
