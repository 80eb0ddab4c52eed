#pragma once

#include "framework/binding/ViewModelBase.h"

namespace soma {

/// What the image targets tell the run-mode switch.
class ARViewModel : public ViewModelBase {
public:
    /// True while the next target that is found may load its model; false during that load.
    BindableProperty<bool> IsARLoading;
    /// Whether any target is tracked.
    BindableProperty<bool> ARTrackered;

    /// Where the model belongs, in the world, in every tracked frame. The Euler angles wait for `IsARLoading`.
    Action<Vec3> ARTrackPosition;
    Action<Vec3> ARTrackQuaternion;
    /// The tracked target's model is the current one, and has this scale on it.
    Action<float> ARTrackScale;
    /// A moment after a finding or a loss, with the time.
    Action<float> ARTrackerDelayUpdate;

    void Describe(Fields& fields) override {
        fields.Add("IsARLoading", IsARLoading);
        fields.Add("ARTrackered", ARTrackered);
    }
};

} // namespace soma
