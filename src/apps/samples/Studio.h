#pragma once

#include "engine/app/Application.h"
#include "engine/canvas/text/Text3D.h"
#include "engine/io/Picture.h"
#include "engine/render/Camera.h"
#include "tools/pipeline/ModelFraming.h"

namespace soma::samples {

/// Takes pictures of models with the player's own renderer and lights. On a machine that cannot draw it warns once, and
/// the pictures are blank.
class Studio {
public:
    Studio();

    /// Puts a model on the stand, in place of the last. The caption stands at the foot of its pictures.
    void Show(const Model& model, const OpeningView& view, std::string caption = {});
    /// Holds the model at that share of one of its clips.
    void Pose(const AnimationClip& clip, float progress);
    /// From the opening view, which fills a picture of any shape.
    Picture Take(Size size) { return Take(size, mView); }
    /// From another view. Only its zoom changes the distance, so the takes of a film join smoothly.
    Picture Take(Size size, const OpeningView& view);

private:
    std::unique_ptr<Application> mApplication;
    Handle<Camera> mCamera;
    Handle<Text3D> mCaption;
    Handle<SceneObject> mStand;
    Model mModel;
    OpeningView mView;
};

} // namespace soma::samples
