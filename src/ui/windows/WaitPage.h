#pragma once

#include "engine/canvas/text/Text.h"
#include "ui/views/CommonUIBase.h"

namespace soma {

/// Blocks the screen while something loads, and shows the progress of the `ProgressViewModel`.
class WaitPage : public CommonUIBase {
public:
    WaitPage();

    void InitView() override;
    void Update() override;

    /// From 0 to 1.
    void SetProgress(float progress);

private:
    Handle<Text> mProgressText;
    Handle<SceneObject> mIcon;
    float mDegrees = 0;
};

} // namespace soma
