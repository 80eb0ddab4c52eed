/*
 * Turns a drag along one axis into a value. PrepareDrag grabs the handle or jumps to the pointer,
 * and each Drag maps the pointer, less the grip, to a fraction of the handle's parent, from which
 * the subclass derives the value. Changes by drag or by code pass through SetValueSilently, which
 * clamps and shows them.
 */
#include "engine/canvas/controls/Track.h"

namespace soma {

void Track::SetValue(float value) {
    const float before = mValue;
    SetValueSilently(value);
    if (mValue != before)
        OnValueChanged(mValue);
}

void Track::SetValueSilently(float value) {
    // NaN keeps the old value, so SetValue reports no change.
    if (!std::isnan(value))
        mValue = Clamped(value);
    ShowValue();
}

bool Track::Wants(EventKind kind) const {
    return kind == EventKind::PrepareDrag || kind == EventKind::Drag || Control::Wants(kind);
}

void Track::Receive(EventKind kind, const PointerEvent& event) {
    Control::Receive(kind, event);
    if (kind == EventKind::Up)
        mHeld = false;
    else if (kind == EventKind::PrepareDrag && IsUsable())
        Grab(event);
    else if (kind == EventKind::Drag && mHeld && IsUsable())
        Follow(event.position - mGrip);
}

void Track::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("value", mValue);
    fields.Add("direction", mDirection);
    fields.Add("handle", mHandle);
}

void Track::Created() {
    Control::Created();
    SetValueSilently(mValue);
}

void Track::Disabled() {
    Control::Disabled();
    // SendEvent skips handlers that are not running, so the Up of this press may never arrive.
    mHeld = false;
}

void Track::Span(RectTransform* part, float from, float to) const {
    if (!part)
        return;
    Vec2 min = part->AnchorMin(), max = part->AnchorMax();
    // Reversed, 0.2 to 0.5 becomes 0.5 to 0.8, so the lower anchor stays the lower one.
    min[Axis()] = IsReversed() ? 1 - to : from;
    max[Axis()] = IsReversed() ? 1 - from : to;
    part->SetAnchors(min, max);
}

void Track::Grab(const PointerEvent& event) {
    mHeld = true;
    const Rect handle = mHandle ? mHandle->ScreenRect() : Rect{};
    const float at = event.position[Axis()];
    // Only the track's own axis counts: a press beside the handle, but level with it, still grabs
    // it.
    const bool isOnHandle = at >= handle.min[Axis()] && at < handle.max[Axis()];
    mGrip = isOnHandle ? event.position - handle.Center() : Vec2{};
    if (!isOnHandle)
        Follow(event.position);
}

void Track::Follow(Vec2 screenPoint) {
    const RectTransform& area =
        RectTransform::Of(mHandle && mHandle->Owner().Parent() ? *mHandle->Owner().Parent() : Owner());
    const Rect rect = area.LocalRect();
    const auto point = area.ScreenToLocal(screenPoint);
    if (!point || rect.Extent()[Axis()] <= 0)
        return;
    // With a local rect from -100 to 100, a point at 50 gives 150 / 200 = 0.75, or 0.25 when
    // reversed. Past the ends the fraction leaves 0 to 1, and SetValue clamps what comes of it.
    const float fraction = (*point - rect.min)[Axis()] / rect.Extent()[Axis()];
    SetValue(ValueAt(IsReversed() ? 1 - fraction : fraction));
}

} // namespace soma
