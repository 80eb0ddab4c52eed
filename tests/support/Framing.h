#pragma once

#include "engine/scene/SceneObject.h"

namespace soma::test {

/// How the main camera shows a model: the box on the screen round the bounds of every renderer below `root`, in pixels
/// from the bottom left.
struct Framing {
    Vec2 low, high;

    static Framing Of(SceneObject& root);
    /// Its larger side as a share of the screen's.
    float Share() const;
    /// The points of the box, four pixels apart, that lie off the screen or under a graphic of a canvas.
    int Covered() const;
};

} // namespace soma::test
