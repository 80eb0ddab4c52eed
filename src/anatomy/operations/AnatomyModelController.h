#pragma once

#include "anatomy/operations/AnatomyOperation.h"
#include "engine/canvas/events/PointerEvent.h"

namespace soma::anatomy {

/// Lets the pointer drag its part, parallel to the screen, while take-apart mode is on.
class AnatomyModelController : public Component {
public:
    /// Without one, drags are ignored.
    Handle<anatomy::AnatomyOperation> AnatomyOperation;

protected:
    void Created() override;
    void Disabled() override { mIsDragged = false; }

private:
    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag();
    bool IsTakingApart() const;
    /// The world point under `pointer` that is as far from the camera as the part was.
    Vec3 PointAt(Vec2 pointer) const;

    bool mIsDragged = false;
    float mDepth = 0;
    Vec3 mOffset;
    Vec3 mStartPosition;
};

} // namespace soma::anatomy
