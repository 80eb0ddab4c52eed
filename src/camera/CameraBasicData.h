#pragma once

#include "engine/core/Fields.h"

namespace soma {

/// A pose of the orbit camera.
struct CameraBasicData {
    /// From the pivot.
    float InitDis = 10;
    /// Yaw in x and pitch in y, unless said otherwise. A positive pitch looks down.
    Vec3 InitAngle;
    /// Of the pivot.
    Vec3 Position;
    /// An opening view, whose distance fits the model to the whole screen: the camera stands back until the model lies
    /// in the part that the panels leave clear. A pose that was seen, such as a saved view, is taken as it is.
    bool ClearOfPanels = false;

    void SetAngle(float x, float y, float z) { InitAngle = {x, y, z}; }
    void SetPosition(float x, float y, float z) { Position = {x, y, z}; }

    void Describe(Fields& fields) {
        fields.Add("InitDis", InitDis);
        fields.Add("InitAngle", InitAngle);
        fields.Add("Position", Position);
    }
};

} // namespace soma
