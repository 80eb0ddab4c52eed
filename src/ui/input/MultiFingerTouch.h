#pragma once

#include "engine/input/Input.h"
#include "ui/input/TouchEventBase.h"

namespace soma {

/// A source that polls the fingers: one rotates, and two scale in fixed steps.
class MultiFingerTouch : public TouchEventBase {
public:
    void OnUpdate() override;

private:
    void FollowOne(const Touch& touch);
    void FollowTwo(const Touch& first, const Touch& second);

    float mLastDis = 0;
};

} // namespace soma
