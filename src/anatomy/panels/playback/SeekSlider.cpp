/*
 * Links a slider with the shared clip state in both directions: AnimSeekValue moves the handle,
 * and a dragged handle writes AnimInvertSeekValue. Values count as seeks only between a press and
 * its release, or until the component is disabled.
 */
#include "anatomy/panels/playback/SeekSlider.h"

#include "camera/CameraCode.h"
#include "framework/binding/ViewModelBinder.h"
#include "framework/bus/ManagerCenter.h"
#include "ui/pointer/UIEventListener.h"

namespace soma::anatomy {

void SeekSlider::Created() {
    mAnimation = ViewModelBinder::Add<AnimationViewModel>();
    mAnimation->AnimSeekValue.AddListener(this, &SeekSlider::Show);
    Owner().Get<Slider>()->OnValueChanged.Add(this, &SeekSlider::Seek);

    UIEventListener& listener = UIEventListener::GetListener(Owner());
    listener.onDown.Add(this, &SeekSlider::Press);
    listener.onUp.Add(this, &SeekSlider::Release);
}

void SeekSlider::Show(float progress) {
    Owner().Get<Slider>()->SetValueSilently(progress);
}

void SeekSlider::Press() {
    SetDragging(true);
    mAnimation->Pause();
}

void SeekSlider::Release() {
    // The drag ends before the listeners are told, so a value that they set on the slider is not
    // taken for a seek.
    SetDragging(false);
    OnReleased();
}

void SeekSlider::SetDragging(bool dragging) {
    // Dispatches on a change only. Being disabled after a release sends nothing, and being
    // disabled in mid-drag still lets go of the camera.
    if (std::exchange(mIsDragging, dragging) != dragging)
        ManagerCenter::Dispatch(AreaCode::CAMERA, CameraEventCode::CAM_RAY_ON_UI, dragging);
}

void SeekSlider::Seek(float value) {
    if (!mIsDragging)
        return;
    // The clip may have moved on since an earlier request for this very value, which must count as a change again.
    if (mAnimation->AnimInvertSeekValue.Value() == value)
        mAnimation->AnimInvertSeekValue.OnValueChanged(value, value);
    mAnimation->AnimInvertSeekValue.SetValue(value);
    OnSought(value);
}

} // namespace soma::anatomy
