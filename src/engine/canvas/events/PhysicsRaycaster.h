#pragma once

#include "engine/canvas/events/PointerEvent.h"

namespace soma {

/// On a camera: lets the colliders that it draws get `PointerEvents`, wherever no UI is in the way.
class PhysicsRaycaster : public Component {
public:
    /// Narrows the camera's layers.
    LayerMask eventLayers = AllLayers;

    /// Through the running cameras that have one, the last drawn first.
    static PointerHit HitAt(Vec2 screenPoint);

    void Describe(Fields& fields) override;
};

} // namespace soma
