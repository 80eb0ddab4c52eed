/*
 * Turns held pointers, a right or middle mouse drag and the wheel into one movement and scale a
 * frame. While enabled, `Recognize` runs on `Pointers::OnFrame`: it settles whether the gesture is
 * the UI's, measures the step, passes it through the threshold and raises `Transformed`. Listeners
 * read the step from `mStep`, which stays until the next change or until `Complete` clears it.
 */
#include "engine/input/ScreenTransformGesture.h"

#include "engine/app/Screen.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/core/Fields.h"
#include "engine/input/Input.h"
#include "engine/input/Pointers.h"

namespace soma {
namespace {

constexpr float ThresholdInches = 0.04f;
constexpr float ScaleThreshold = 0.02f;
/// The orbit camera turns this into 12% of its distance. It is linear in the ratio, so in and out are alike.
constexpr float ScalePerNotch = 0.32f;
// Keeps the wheel's factor positive: three notches back give 1 - 0.96 = 0.04, four would give
// -0.28.
constexpr float MostNotchesAFrame = 3;

/// Held in the last frame, so that this frame's movement counts.
bool WasDown(MouseButton button) {
    // The frame of the press does not count, as its movement led up to the press; the frame of the
    // release does, or the end of a drag would be lost.
    return (Input::IsHeld(button) && !Input::WasPressed(button)) || Input::WasReleased(button);
}

bool WasDown(const Pointer& pointer) {
    return (pointer.held && !pointer.pressed) || pointer.released;
}

int HeldPointerCount() {
    if (Input::IsHeld(MouseButton::Right) || Input::IsHeld(MouseButton::Middle))
        return 2;
    return static_cast<int>(std::ranges::count_if(Pointers::All(), &Pointer::held));
}

bool PressedOverUI() {
    const bool buttonPressed = Input::WasPressed(MouseButton::Right) || Input::WasPressed(MouseButton::Middle);
    if (buttonPressed && EventSystem::IsOverUI(Input::MousePosition()))
        return true;
    return std::ranges::any_of(Pointers::All(), [](const Pointer& pointer) {
        return pointer.pressed && EventSystem::IsOverUI(pointer.position);
    });
}

struct Cluster {
    Vec2 center;
    float spread = 0;

    explicit Cluster(const std::vector<Vec2>& points) {
        // The spread is a sum of distances, so two spreads compare only for equally many points.
        // Fingers 100 pixels apart give 50 + 50 = 100; at 120 apart the ratio is 1.2.
        for (const Vec2& point : points)
            center += point / static_cast<float>(points.size());
        for (const Vec2& point : points)
            spread += glm::distance(point, center);
    }
};

} // namespace

void ScreenTransformGesture::Describe(Fields& fields) {
    fields.Add("MinPointers", MinPointers);
    fields.Add("MaxPointers", MaxPointers);
    fields.Add("SkipsUI", SkipsUI);
}

void ScreenTransformGesture::Enabled() {
    Pointers::OnFrame().Add(this, &ScreenTransformGesture::Recognize);
}

void ScreenTransformGesture::Disabled() {
    Pointers::OnFrame().RemoveAll(this);
    Complete();
}

void ScreenTransformGesture::Recognize() {
    // Decided once, as the first pointer comes down: a drag that leaves a window or crosses one keeps its owner.
    const int held = HeldPointerCount();
    if (mHeld == 0 && held > 0)
        mSkipping = SkipsUI && PressedOverUI();
    mHeld = held;

    Step step = mSkipping ? Step{} : PastThreshold(MeasurePointers());
    // Asking the canvas is the dearest part of a frame in which nothing happens.
    const float notches = std::clamp(Input::Wheel().y, -MostNotchesAFrame, MostNotchesAFrame);
    // The wheel joins after the threshold, so one notch acts at once.
    if (notches != 0 && Takes(2) && !(SkipsUI && EventSystem::IsOverUI(Input::MousePosition())))
        step.scale *= 1 + ScalePerNotch * notches;

    // The second condition gives the one `Transformed` without change after movement stops.
    if (step != Step{} || mStep != Step{}) {
        mTransforming = true;
        mStep = step;
        Transformed();
    }
    if (!Takes(HeldPointerCount()))
        Complete();
}

ScreenTransformGesture::Step ScreenTransformGesture::MeasurePointers() const {
    if (WasDown(MouseButton::Right) || WasDown(MouseButton::Middle))
        return Takes(2) ? Step{Input::MouseDelta()} : Step{};

    std::vector<Vec2> before, after;
    // The same pointers fill both lists, so a finger that joins or leaves does not make the centre
    // jump.
    for (const Pointer& pointer : Pointers::All()) {
        if (WasDown(pointer)) {
            before.push_back(pointer.position - pointer.delta);
            after.push_back(pointer.position);
        }
    }
    if (!Takes(static_cast<int>(after.size())))
        return {};
    const Cluster from(before), to(after);
    // A single pointer has no spread; the guard avoids a division by zero and leaves the scale at
    // 1.
    return {to.center - from.center, from.spread > 1 && to.spread > 1 ? to.spread / from.spread : 1};
}

ScreenTransformGesture::Step ScreenTransformGesture::PastThreshold(Step step) {
    if (mTransforming)
        return step;
    // What is held back is not lost. At 160 dpi the limit is 6.4 pixels: frames of 3 pixels add up
    // to 3, 6 and 9, and the third returns all 9.
    mHeldBack = {mHeldBack.move + step.move, mHeldBack.scale * step.scale};
    const bool past =
        glm::length(mHeldBack.move) > ThresholdInches * Screen::Dpi() || std::abs(mHeldBack.scale - 1) > ScaleThreshold;
    return past ? std::exchange(mHeldBack, {}) : Step{};
}

void ScreenTransformGesture::Complete() {
    mStep = mHeldBack = {};
    // Cleared before the event is raised, so a listener that leads back here does not raise it
    // twice.
    if (std::exchange(mTransforming, false))
        TransformCompleted();
}

} // namespace soma
