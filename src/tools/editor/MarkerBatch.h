#pragma once

#include "engine/scene/SceneObject.h"

namespace soma {

/// Draws the editor's markers in one call, through a `PinBatch` that lies on their layer and in their scene. Each
/// marker keeps its objects, which take clicks, carry its colour, scale and place, and are outlined as the batch draws
/// them when it is selected, but their renderers are left out of the pictures.
class MarkerBatch {
public:
    MarkerBatch() = default;
    MarkerBatch(const MarkerBatch&) = delete;
    ~MarkerBatch();

    /// A marker of the editor's template: a `MarkerBall`, whose first child is its collar, a flat cylinder. A destroyed
    /// marker drops out, and a hidden one, at scale zero, is not drawn.
    void Add(SceneObject& marker);
    /// Once the markers are gone.
    void Clear();

private:
    Handle<SceneObject> mObject;
    /// The markers added since those destroyed were last cleared away.
    std::size_t mSinceCleared = 0;
};

} // namespace soma
