#pragma once

#include "ui/input/TouchEventBase.h"

namespace soma {

/// A source that polls the mouse: the left button rotates, the right one moves and the wheel scales. All three
/// callbacks are raised every frame.
class MouseTouch : public TouchEventBase {
public:
    void OnUpdate() override;
};

} // namespace soma
