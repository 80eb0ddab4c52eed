#pragma once

#include "engine/canvas/text/Text.h"
#include "engine/scene/SceneObject.h"

namespace soma {

/// The camera's window in `soma dev camera` and `soma dev model-load`: shows the camera's pose, when it is given a text
/// for it. "Focus" flies to the ball, and any other button runs the preset that it is named after.
class CameraPanel : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Created() override;
    void LateUpdate() override;

    void Run(const std::string& button);

    Handle<Text> mPose;
    Handle<SceneObject> mBall;
};

} // namespace soma
