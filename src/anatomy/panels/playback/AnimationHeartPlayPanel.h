#pragma once

#include "ui/views/UIViewBase.h"

namespace soma::anatomy {

/// A seek bar of its own, for a model whose clip table names it.
class AnimationHeartPlayPanel : public UIViewBase {
public:
    AnimationHeartPlayPanel();

    void InitView() override;
    /// Follows the canvas's scale factor.
    void Update() override;

private:
    float mLastScale = 0;
};

} // namespace soma::anatomy
