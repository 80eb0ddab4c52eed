#pragma once

#include "ui/views/UIViewBase.h"

namespace soma::anatomy {

/// A seek bar of its own, for a model whose clip table names it.
class AnimationHeartPlayPanel : public UIViewBase {
public:
    AnimationHeartPlayPanel();

    void InitView() override;
    /// Follows the canvas's scale factor and the screen's shape.
    void Update() override;

private:
    void FitScale();

    float mLastScale = 0;
};

} // namespace soma::anatomy
