#pragma once

#include "display/labels/SignLabels.h"
#include "framework/singletons/MonoSingleton.h"

namespace soma {

/// Keeps the labels that are shown, and updates them every frame.
class ModelSignInfoManager : public MonoSingleton<ModelSignInfoManager> {
public:
    /// Does nothing for a part that has its labels, or for an unknown kind. An unreadable label is logged and skipped.
    void Show(SceneObject& part, const SignLabelInfo& info);
    void Hide(const SceneObject& part);
    /// Forgets whose the labels are, and leaves them standing.
    void Remove(const SceneObject& part);

private:
    struct Shown {
        Handle<SceneObject> part;
        std::shared_ptr<ModelSignInfoBase> label;
    };

    /// After the camera has moved.
    void LateUpdate() override;

    std::vector<Shown> mLabels;
};

} // namespace soma
