#pragma once

#include "engine/core/Action.h"

namespace soma {

/// What the pointer does to one scene object. Each source says what its callbacks carry.
template <class Payload>
class ITriggerEvent {
public:
    virtual ~ITriggerEvent() = default;

    Action<Payload> OnClickDown, OnClickUp, OnClick;
    Action<Payload> OnEnter, OnExit, OnOver;
    Action<Payload> OnDragHandle, OnBeginDragHandle, OnEndDragHandle;

protected:
    void ClearCallbacks() { *this = ITriggerEvent(); }
};

} // namespace soma
