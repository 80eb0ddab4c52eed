#pragma once

#include "engine/scene/SceneObject.h"

namespace soma {

/// Applies layout groups and fitting. Each frame does so before it draws.
class Layout {
public:
    /// Lays out the object, the groups that it is part of and all below it at once, also while it is inactive.
    static void Rebuild(SceneObject& object);

    /// For the frame loop: fits the screen canvases to the screen and lays out every canvas.
    static void Update();

private:
    class Pass;
};

} // namespace soma
