/*
 * Finds who should get an event and delivers it: NearestHandler climbs to the ancestors, while
 * SendEvent stays on the one object it is given.
 */
#include "engine/canvas/events/PointerHandler.h"

#include "engine/core/Log.h"

namespace soma {

SceneObject* NearestHandler(SceneObject* object, std::initializer_list<EventKind> kinds) {
    for (; object; object = object->Parent())
        for (const PointerHandler* handler : object->GetAll<PointerHandler>())
            for (const EventKind kind : kinds)
                if (handler->IsRunning() && handler->Wants(kind))
                    return object;
    return nullptr;
}

void SendEvent(SceneObject* object, EventKind kind, const PointerEvent& event) {
    if (!object)
        return;
    for (PointerHandler* handler : object->GetAll<PointerHandler>())
        if (handler->IsRunning() && handler->Wants(kind))
            Guarded([&] { handler->Receive(kind, event); });
}

} // namespace soma
