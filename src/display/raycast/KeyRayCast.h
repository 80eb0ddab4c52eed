#pragma once

#include "display/raycast/RayCast.h"

namespace soma {

/// Where a Ctrl-click hit, in world space.
struct RayHitClass {
    Handle<SceneObject> HitTrans;
    Vec3 Normal;
    Vec3 Position;
};

class IRayCastKeyDown {
public:
    virtual ~IRayCastKeyDown() = default;

    /// Null for empty space.
    Action<const RayHitClass*> KeyClickEvent;
};

/// The caster of the authoring builds: while Ctrl is held, a click reports its exact place instead.
class KeyRayCast : public RayCast, public IRayCastKeyDown {
public:
    void TouchPress(Vec2 position) override;
    void TouchRelease(Vec2 position) override;
    void OnUpdate() override;

private:
    void ReportKeyClick() const;

    Vec2 mMouseDownPosition;
};

} // namespace soma
