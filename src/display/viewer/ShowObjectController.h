#pragma once

#include "display/viewer/IShowObjectView.h"
#include "display/viewer/ModelData.h"
#include "engine/canvas/events/PointerEvent.h"

namespace soma {

/// Gives its node a view, and turns a click on it into a selection and, in take-apart mode, a drag into a move.
class ShowObjectController : public Component {
public:
    void OnInit(const ModelData& data);
    void OnInit(std::string id, std::string name);
    /// One deeper than the parent's view, if there is one.
    void SetLevel();

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

    void ClickDown(const PointerEvent& event);
    void ClickUp(const PointerEvent& event);
    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    Vec3 PointUnder(Vec2 screenPoint) const;

    Handle<IShowObjectView> mView;
    /// The node's place at the press, while that holds the camera.
    std::optional<Vec3> mPressedAt;
    bool mIsDrag = false;
    /// From the camera, and from the pointer to the node, as the drag began.
    float mDepth = 0;
    Vec3 mOffset;
};

} // namespace soma
