/*
 * Runs the frame's pointer and focus events in a fixed order: first the object with the focus,
 * then one tracker for each pointer, then the mouse channel. A single static state holds the
 * trackers by pointer id, the click series they share, the channel and the focus. Handlers run in
 * the middle of all this and may call Select themselves.
 */
#include "engine/canvas/events/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/app/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/events/MouseChannel.h"
#include "engine/canvas/events/PointerHandler.h"
#include "engine/canvas/events/PointerTracker.h"
#include "engine/input/Input.h"

namespace soma {
namespace {

struct State {
    std::map<int, PointerTracker> trackers;
    ClickSeries clicks;
    MouseChannel mouseChannel;
    Handle<SceneObject> selected;
} state;

void SendToSelected() {
    // An object that went inactive or collapsed loses the focus here, before this frame's
    // UpdateSelected and Move would reach it.
    if (state.selected && (!state.selected->IsActiveInHierarchy() || state.selected->IsCollapsed()))
        EventSystem::Select(nullptr);
    SendEvent(state.selected, EventKind::UpdateSelected);

    const std::pair<Key, Vec2> arrows[] = {
        {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, 1}}, {Key::Down, {0, -1}}};
    // The focus is read anew for each key: when one Move passes it on, a second arrow pressed in
    // the same frame goes to the new holder.
    for (const auto& [key, direction] : arrows)
        if (Input::WasPressed(key))
            SendEvent(state.selected, EventKind::Move, {.delta = direction});
}

} // namespace

float EventSystem::DragThreshold() {
    // Twice the usual DPI gives 12 pixels; half of it still gives 6.
    return 6 * std::max(Screen::Dpi() / Screen::UsualDpi, 1.f);
}

bool EventSystem::IsPointerOverUI() {
    return std::ranges::any_of(Pointers::All(), IsOverUI, &Pointer::position);
}

bool EventSystem::IsOverUI(Vec2 screenPoint) {
    return !Canvas::AllHitsAt(screenPoint).empty();
}

SceneObject* EventSystem::Selected() {
    return state.selected;
}

void EventSystem::Select(SceneObject* object) {
    if (object == state.selected)
        return;
    // The new focus is stored before Deselect goes out, so a handler already sees it in Selected.
    // If the handler selects something else, that inner call has sent its own Select, and the
    // outer one is skipped.
    SendEvent(std::exchange(state.selected, object), EventKind::Deselect);
    // The one that lost the focus may have passed it on.
    if (object == state.selected)
        SendEvent(object, EventKind::Select);
}

void EventSystem::Update() {
    // Text that arrived in this frame came before its press, so it belongs to the old focus.
    SendToSelected();

    const std::vector<Pointer>& pointers = Pointers::All();
    for (const Pointer& pointer : pointers) {
        state.trackers[pointer.id].Update(pointer, state.clicks);
        // A lifted finger has had its Exit events from Update. The mouse keeps its tracker, as it
        // goes on hovering between presses.
        if (!pointer.IsMouse() && !pointer.held)
            state.trackers.erase(pointer.id);
    }
    // The mouse too may leave the pointers, when a finger takes over: what it lit is left.
    for (auto tracker = state.trackers.begin(); tracker != state.trackers.end();)
        if (std::ranges::find(pointers, tracker->first, &Pointer::id) != pointers.end()) {
            ++tracker;
        } else {
            tracker->second.Leave();
            tracker = state.trackers.erase(tracker);
        }
    const auto finger = std::ranges::find(pointers, false, &Pointer::IsMouse);
    // The first finger goes before the mouse, and without any pointer the channel gets null.
    state.mouseChannel.Update(finger != pointers.end() ? &*finger : pointers.empty() ? nullptr : &pointers.front());
}

void EventSystem::Reset() {
    // Forgets trackers and focus without sending Exit, Up or Deselect.
    state = {};
}

} // namespace soma
