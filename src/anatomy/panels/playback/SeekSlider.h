#pragma once

#include "anatomy/animation/AnimationViewModel.h"
#include "engine/canvas/controls/Slider.h"

namespace soma::anatomy {

/// Makes the slider on its object show the clip's progress and seek in it. A press pauses the clip and holds the
/// camera.
class SeekSlider : public Component {
public:
    /// After each seek request, with its value.
    Action<float> OnSought;
    Action<> OnReleased;

    /// Moves the handle and seeks nothing.
    void Show(float progress);

private:
    void Created() override;
    void Disabled() override { SetDragging(false); }

    void Press();
    void Release();
    void SetDragging(bool dragging);
    void Seek(float value);

    Handle<AnimationViewModel> mAnimation;
    bool mIsDragging = false;
};

} // namespace soma::anatomy
