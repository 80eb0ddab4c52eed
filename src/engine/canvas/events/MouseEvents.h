#pragma once

#include <vector>

#include "engine/core/Action.h"
#include "engine/scene/Component.h"

namespace soma {

/// The mouse, or the first finger, on the collider of this very object. Unlike `PointerEvents` it needs no ray caster,
/// works through every camera that draws the object, does not bubble, and is not blocked by the UI.
class MouseEvents : public Component {
public:
    Action<> OnEnter, OnExit;
    /// Every frame while the pointer is on the collider.
    Action<> OnOver;
    Action<> OnDown;
    /// After a press on the collider, wherever the pointer is by then.
    Action<> OnUp;

    static const std::vector<MouseEvents*>& Running();

protected:
    /// An override calls these.
    void Enabled() override;
    void Disabled() override;
};

} // namespace soma
