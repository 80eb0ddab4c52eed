#pragma once

#include "engine/scene/SceneObject.h"

namespace soma {

class LayoutGroup;

/// Applies layout groups and fitting. Each frame does so before it draws.
class Layout {
public:
    /// Lays out the object, the groups that it is part of and all below it at once, also while it is inactive.
    static void Rebuild(SceneObject& object);

    /// For the frame loop: fits the screen canvases to the screen and lays out every canvas.
    static void Update();

    /// How many columns a grid has at its present width, whatever its members: a long list that keeps objects only for
    /// the rows near the view works out from it where the others would stand.
    static int GridColumns(const LayoutGroup& grid);
    /// The size that a grid's cells have at its present width where the cell names it; a length of none there is
    /// shared out by the layout.
    static Vec2 GridCell(const LayoutGroup& grid);

private:
    class Pass;
};

} // namespace soma
