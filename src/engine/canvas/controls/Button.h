#pragma once

#include "engine/canvas/controls/Control.h"

namespace soma {

class Button : public Control {
public:
    /// For every click, however quickly it follows the last.
    Action<> OnClick;

    bool Wants(EventKind kind) const override;
    void Receive(EventKind kind, const PointerEvent& event) override;
};

} // namespace soma
