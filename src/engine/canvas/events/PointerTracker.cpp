/*
 * Follows one pointer from frame to frame and sends its hover, press, drag, click and scroll
 * events. Update looks up what lies under the pointer, then runs Hover, Press, Move and Release in
 * that order, so an object is entered before it is pressed, and the last Drag comes before
 * EndDrag. Press settles who gets the Up, Click and drag events until the release, though Move may
 * still take the first two away. The steps share mEvent, which each of them brings up to date
 * before sending it.
 */
#include "engine/canvas/events/PointerTracker.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/events/PhysicsRaycaster.h"
#include "engine/canvas/events/PointerEvents.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace soma {
namespace {

using enum EventKind;

/// How soon a part that moves under a resting pointer is noticed, in seconds.
constexpr double RestingCastInterval = 0.25;

// Tells FindHit that the main camera has moved under a resting pointer; 0 stands for no camera.
std::uint64_t CameraStamp() {
    const Camera* camera = Camera::Main();
    return camera ? camera->Owner().PoseStamp() : 0;
}

Vec2 WheelOf(const Pointer& pointer) {
    return pointer.IsMouse() ? Input::Wheel() : Vec2{};
}

bool IsSceneListeningTo(const Pointer& pointer) {
    // A press or release settles the targets of later events, so any listener for those kinds is
    // worth a ray. In between, only hovering and the wheel are.
    if (pointer.pressed || pointer.released)
        return PointerListener::IsAnyInSceneWaitingFor(
            {Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Select});
    return PointerListener::IsAnyInSceneWaitingFor({Enter, Exit}) ||
           (WheelOf(pointer) != Vec2{} && PointerListener::IsAnyInSceneWaitingFor({Scroll}));
}

bool DragsAtOnce(const SceneObject& object) {
    return std::ranges::any_of(object.GetAll<PointerHandler>(), &PointerHandler::DragsAtOnce);
}

} // namespace

void PointerTracker::Update(const Pointer& pointer, ClickSeries& clicks) {
    mEvent.pointerId = pointer.id;
    mEvent.position = pointer.position;
    mEvent.delta = pointer.delta;
    mEvent.scroll = WheelOf(pointer);
    // The frame of the press is left out, because pressPosition still belongs to the press before
    // until Press has run.
    const bool isMoving = pointer.moved && !pointer.pressed && (pointer.held || pointer.released);
    // Stays set until Release, so a pointer that returns to where it was pressed has still
    // strayed.
    if (isMoving && glm::distance(pointer.position, mEvent.pressPosition) >= EventSystem::DragThreshold())
        mStrayed = true;
    // Has to follow the line that sets mStrayed, which IsSceneHitStale reads.
    mEvent.hit = FindHit(pointer);

    Hover(mEvent.hit.object);
    if (pointer.pressed)
        Press(clicks);
    if (isMoving)
        Move();
    // A cancelled pointer still sends Up and EndDrag, but no Click.
    if (pointer.released || pointer.cancelled)
        Release(pointer.released);
    if (mEvent.scroll != Vec2{})
        SendEvent(NearestHandler(mEvent.hit.object, {Scroll}), Scroll, mEvent);
    if (!pointer.IsMouse() && !pointer.held)
        Hover(nullptr);
}

PointerHit PointerTracker::FindHit(const Pointer& pointer) {
    if (const auto hits = Canvas::AllHitsAt(pointer.position); !hits.empty()) {
        // The old scene hit is dropped, or it would come back when the UI is gone and no new ray
        // is due yet.
        mSceneHit = {};
        return {.object = hits.front().graphic->Owner(), .point = hits.front().worldPoint, .isUI = true};
    }
    if (IsSceneHitStale(pointer)) {
        mSceneHit = IsSceneListeningTo(pointer) ? PhysicsRaycaster::HitAt(pointer.position) : PointerHit{};
        // Noted even when no ray was cast, so while pointer and camera rest, the listeners too are
        // asked only once per interval.
        mSceneHitTime = Clock::UnscaledTime();
        mCameraStamp = CameraStamp();
    }
    return mSceneHit;
}

bool PointerTracker::IsSceneHitStale(const Pointer& pointer) const {
    if (pointer.pressed || pointer.released)
        return true;
    // A drag turns the camera or moves a part, and needs all of the frame's time.
    if (mStrayed || Input::IsHeld(MouseButton::Right) || Input::IsHeld(MouseButton::Middle))
        return false;
    return pointer.moved || WheelOf(pointer) != Vec2{} || mCameraStamp != CameraStamp() ||
           Clock::UnscaledTime() - mSceneHitTime >= RestingCastInterval;
}

// Compares the new chain of ancestors with the last one. Going from one child of a panel to its
// sibling sends Exit to the first and Enter to the second, but nothing to the panel, which is in
// both chains. Handles are kept because handlers may destroy objects on the way; SendEvent ignores
// the null that is left.
void PointerTracker::Hover(SceneObject* object) {
    std::vector<Handle<SceneObject>> hovered;
    for (; object; object = object->Parent())
        hovered.emplace_back(object);
    const auto before = std::exchange(mHovered, hovered);
    const auto sendToThoseOnlyIn = [&](const auto& these, const auto& others, EventKind kind) {
        for (SceneObject* candidate : these)
            if (std::ranges::find(others, candidate, &Handle<SceneObject>::Get) == others.end())
                SendEvent(candidate, kind, mEvent);
    };
    sendToThoseOnlyIn(before, hovered, Exit);
    sendToThoseOnlyIn(hovered, before, Enter);
}

void PointerTracker::Press(ClickSeries& clicks) {
    SceneObject* hit = mEvent.hit.object;
    mEvent.pressPosition = mEvent.position;
    mEvent.pressHit = mEvent.hit;
    mPressed = NearestHandler(hit, {Down, Up});
    mClicked = NearestHandler(hit, {Click});
    mDragged = NearestHandler(hit, {BeginDrag, Drag, EndDrag});

    SceneObject* target = mClicked ? mClicked : mPressed;
    // Each press is timed from the one before: presses at 0, 0.2 and 0.4 seconds on one target
    // count 1, 2 and 3. One that comes too late, lies too far off or has another target starts
    // again at 1.
    const bool follows = target == clicks.target &&
                         Clock::UnscaledTime() - clicks.time < EventSystem::DoubleClickTime &&
                         glm::distance(mEvent.position, clicks.position) < 4 * EventSystem::DragThreshold();
    clicks = {target, mEvent.position, Clock::UnscaledTime(), follows ? clicks.count + 1 : 1};
    mEvent.clickCount = clicks.count;

    // The focus moves before Down is sent, so a Down handler already finds the new one.
    // EventKind::Move is spelled out because the bare name means the method here.
    EventSystem::Select(NearestHandler(hit, {Select, UpdateSelected, Deselect, EventKind::Move}));
    SendEvent(mPressed, Down, mEvent);
    SendEvent(mDragged, PrepareDrag, mEvent);
}

void PointerTracker::Move() {
    if (mDragged && !mEvent.dragging && (mStrayed || DragsAtOnce(*mDragged))) {
        // A press on a row turns out to be a drag of its list.
        if (mClicked != mDragged)
            mClicked = nullptr;
        // A pressed part inside the dragged object gets its Up now and none at the release. One
        // that is not inside it keeps its press until then.
        if (mPressed && mPressed != mDragged && mPressed->IsWithin(*mDragged))
            SendEvent(std::exchange(mPressed, nullptr), Up, mEvent);
        // Set first, so that BeginDrag already carries it. The first Drag follows in the same
        // frame.
        mEvent.dragging = true;
        SendEvent(mDragged, BeginDrag, mEvent);
    }
    if (mEvent.dragging)
        SendEvent(mDragged, Drag, mEvent);
}

void PointerTracker::Release(bool mayClick) {
    // On a collider, a drag that nothing took has turned the camera.
    const bool turnedCamera = mStrayed && !mEvent.dragging && !mEvent.pressHit.isUI;
    // Settled before Up is sent, whose handlers may change what lies there. The release must find
    // the same clickable object as the press; if both are null, they match, but SendEvent drops
    // the click.
    const bool clicks = mayClick && !turnedCamera && mClicked == NearestHandler(mEvent.hit.object, {Click});
    SendEvent(mPressed, Up, mEvent);
    if (clicks)
        SendEvent(mClicked, Click, mEvent);
    if (mEvent.dragging)
        SendEvent(mDragged, EndDrag, mEvent);
    // Cleared only after the last event, so EndDrag still carries dragging as true.
    mPressed = mClicked = mDragged = nullptr;
    mEvent.dragging = mStrayed = false;
}

} // namespace soma
