#pragma once

#include "engine/core/OrderedSet.h"
#include "framework/binding/ViewModelBase.h"
#include "resources/tables/AnimationInfo.h"

namespace soma::anatomy {

class AnimationCtrl;

/// Clip playback. The panels raise the requests; every `AnimationCtrl` of the model answers and reports back.
class AnimationViewModel : public ViewModelBase {
public:
    Action<> Play;
    /// Back to the first frame.
    Action<> Stop;
    Action<> Pause;
    /// Asks the panels to reset their controls.
    Action<> Reset;
    /// Chooses a clip and plays it.
    Action<const std::string&> OnSetAnimClipName;

    BindableProperty<bool> IsAnimationPlay;
    BindableProperty<std::string> AnimClipName;
    BindableProperty<std::string> AnimName;
    /// How far the clip has come, and where a slider wants it: both from 0 to 1.
    BindableProperty<float> AnimSeekValue;
    BindableProperty<float> AnimInvertSeekValue;

    /// Null for a model without the table.
    std::shared_ptr<AnimationListInfo> AnimListInfo;
    /// The controllers whose clip has started and not yet run out. The model plays for as long as any of them does.
    OrderedSet<AnimationCtrl> Started;

    void Describe(Fields& fields) override {
        fields.Add("IsAnimationPlay", IsAnimationPlay);
        fields.Add("AnimClipName", AnimClipName);
        fields.Add("AnimName", AnimName);
        fields.Add("AnimSeekValue", AnimSeekValue);
        fields.Add("AnimInvertSeekValue", AnimInvertSeekValue);
    }
};

} // namespace soma::anatomy
