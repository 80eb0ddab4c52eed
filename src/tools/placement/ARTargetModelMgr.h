#pragma once

#include "ar/ARCardInfo.h"
#include "engine/core/Action.h"
#include "engine/scene/SceneObject.h"

namespace soma {

/// Poses the shown model on the scene's object "ARImageTarget". Without a model its operations do nothing.
class ARTargetModelMgr {
public:
    ARTargetModelMgr();

    /// `AutoSet` raises each before it sets that value itself.
    Action<float> scaleAction;
    Action<Vec3> positionAction;
    Action<Vec3> rotationAction;

    /// The model's body, which stays the same until `Clear`; null without a model.
    SceneObject* ModeTran();

    /// Scales the model to the picture, turns it half round and lifts it off the page.
    void AutoSet();
    /// Stands the model on the picture as a card says, and raises the three actions with that pose.
    void Place(const ARTransfrom& pose);
    void SetScale(float scale);
    void SetRotate(Vec3 degrees);
    void SetPostion(Vec3 position);
    /// Lets go of the body. It is destroyed, unless its model is still on the manager's stack and needs it back.
    void Clear();

private:
    Handle<SceneObject> mTarget;
    Handle<SceneObject> mRoot;
    Handle<SceneObject> mBody;
    Pose mLoadedPose;
};

} // namespace soma
