#pragma once

#include "engine/scene/Component.h"

namespace soma {

/// A component that poses objects once a frame, between the updates and the late updates.
class Animated : public Component {
public:
    /// For the frame loop.
    static void AnimateAll();

protected:
    void Enabled() override;
    void Disabled() override;
    virtual void Animate() = 0;
};

} // namespace soma
