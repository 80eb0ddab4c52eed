#pragma once

#include "engine/core/Action.h"

namespace soma::anatomy {

/// What the top bar does with the desktop window. A build that has a window to manage registers one.
class IWindowTools {
public:
    virtual ~IWindowTools() = default;

    /// As of the last `GetWindowState`.
    virtual bool IsMax() const = 0;
    /// Raises `state` only when the window has been maximised or restored since the last call.
    virtual void GetWindowState(const Action<bool>& state) = 0;
    virtual void SetMax() = 0;
    virtual void SetRestore() = 0;
    /// The window follows the mouse until its button goes up.
    virtual void DragWindow() = 0;
};

} // namespace soma::anatomy
