#pragma once

#include "camera/CameraBasicData.h"

namespace soma {

/// The settings of the orbit camera. Smoothing speeds are rates per second; the other speeds are gains of gestures.
class RotateCameraData : public Asset {
public:
    /// Its angles are read as (pitch, yaw) when the settings are applied, and as (yaw, pitch) by a reset.
    CameraBasicData BasicData;
    bool AllowRotateSmooth = true;
    float RotateSmoothSpeed = 15;
    float RotateSpeed = 1;
    float YMinLimit = -90;
    float YMaxLimit = 90;
    float MinDis = 0.1f;
    float MaxDis = 20;
    bool AllowZoomSmooth = true;
    float ZoomSmoothSpeed = 15;
    float ZoomSpeed = 5;
    /// These two belong to the format and have no effect.
    bool AllowMove = true;
    float MoveSpeed = 1;

    void Describe(Fields& fields) override;
};

} // namespace soma
