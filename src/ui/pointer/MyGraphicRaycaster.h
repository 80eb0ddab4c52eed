#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/core/Fields.h"
#include "engine/render/Camera.h"

namespace soma {

/// Fixes the camera through which the canvas on its object is pointed at.
class MyGraphicRaycaster : public Component {
public:
    /// When null, the first camera that the canvas would use is kept.
    Handle<Camera> TargetCamera;

    void Describe(Fields& fields) override { fields.Add("TargetCamera", TargetCamera); }

protected:
    void Update() override {
        Canvas& canvas = Owner().GetOrAdd<Canvas>();
        if (!TargetCamera)
            TargetCamera = canvas.eventCamera ? canvas.eventCamera.Get() : Camera::Main();
        canvas.eventCamera = TargetCamera;
    }
};

} // namespace soma
