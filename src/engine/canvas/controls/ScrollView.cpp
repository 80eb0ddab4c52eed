#include "engine/canvas/controls/ScrollView.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/core/Clock.h"

namespace soma {
namespace {

constexpr float UnitsPerNotch = 120;
/// Seconds in which the content covers most of the way that the wheel asked for.
constexpr float WheelTime = 0.05f;
/// The share of its velocity that gliding content has left after a second.
constexpr float Deceleration = 0.05f;
constexpr float RestingSpeed = 20;
/// Seconds over which a drag's velocity is averaged.
constexpr float DragMemory = 0.05f;
/// Rounding in a very long content stays below this; moving by it would redraw every frame.
constexpr float SmallestMove = 0.02f;

/// From the canvas's axes to those of the offset, and back.
const Vec2 OffsetAxes{-1, 1};

} // namespace

Vec2 ScrollView::ViewportSize() const {
    const SceneObject* viewport = mContent ? mContent->Owner().Parent() : nullptr;
    return viewport ? RectTransform::RectOf(*viewport).Extent() : Vec2{};
}

Vec2 ScrollView::ContentSize() const {
    return mContent ? mContent->Extent() : Vec2{};
}

Vec2 ScrollView::Offset() const {
    if (!mContent || !mContent->Owner().Parent())
        return {};
    const Rect view = RectTransform::RectOf(*mContent->Owner().Parent());
    const Rect content = mContent->LocalRect();
    const Vec2 corner = Vec2(mContent->Owner().LocalPosition()) + Vec2(content.min.x, content.max.y);
    return (corner - Vec2(view.min.x, view.max.y)) * OffsetAxes * Vec2(mHorizontal, mVertical);
}

void ScrollView::SetOffset(Vec2 offset) {
    Stop();
    MoveTo(offset);
    ShowBars();
    ContentPlaced();
}

Vec2 ScrollView::MaxOffset() const {
    return glm::max(ContentSize() - ViewportSize(), 0.f) * Vec2(mHorizontal, mVertical);
}

bool ScrollView::Wants(EventKind kind) const {
    using enum EventKind;
    const bool isMine = kind == PrepareDrag || kind == BeginDrag || kind == Drag || kind == EndDrag || kind == Scroll;
    return isMine && (mDragging || MaxOffset() != Vec2{});
}

void ScrollView::Receive(EventKind kind, const PointerEvent& event) {
    if (kind == EventKind::PrepareDrag) {
        Stop();
    } else if (kind == EventKind::BeginDrag || kind == EventKind::EndDrag) {
        mDragging = kind == EventKind::BeginDrag;
    } else if (kind == EventKind::Drag) {
        Drag(event);
    } else if (kind == EventKind::Scroll) {
        const Vec2 notches{event.scroll.x - (mVertical ? 0 : event.scroll.y), -event.scroll.y};
        mVelocity = {};
        mWheelDistance = glm::clamp(mWheelDistance + notches * UnitsPerNotch, -Offset(), MaxOffset() - Offset());
    }
}

void ScrollView::Describe(Fields& fields) {
    fields.Add("content", mContent);
    fields.Add("horizontal", mHorizontal);
    fields.Add("vertical", mVertical);
    fields.Add("horizontal-bar", mHorizontalBar);
    fields.Add("vertical-bar", mVerticalBar);
}

void ScrollView::Created() {
    if (mHorizontalBar)
        mHorizontalBar->OnValueChanged.Add(this, [this](float value) { BarMoved(0, value); });
    if (mVerticalBar)
        mVerticalBar->OnValueChanged.Add(this, [this](float value) { BarMoved(1, 1 - value); });
}

void ScrollView::LateUpdate() {
    const bool scrolling = mDragging || mVelocity != Vec2{} || mWheelDistance != Vec2{};
    Glide(Clock::UnscaledDelta());
    ShowBars();
    ContentPlaced();
    if (std::exchange(mScrolling, scrolling) != scrolling)
        OnScrollingChanged(scrolling);
}

void ScrollView::Disabled() {
    Stop();
    mDragging = false;
}

void ScrollView::MoveTo(Vec2 offset) {
    const Vec2 step = glm::clamp(offset, Vec2{}, MaxOffset()) - Offset();
    if (glm::length(step) > SmallestMove)
        mContent->SetAnchoredPosition(mContent->AnchoredPosition() + step * OffsetAxes);
}

void ScrollView::Stop() {
    mVelocity = mWheelDistance = mDraggedThisFrame = {};
}

void ScrollView::Glide(float seconds) {
    if (seconds <= 0)
        return;
    if (mDragging) {
        mVelocity =
            Lerp(mVelocity, std::exchange(mDraggedThisFrame, {}) / seconds, 1 - std::exp(-seconds / DragMemory));
        return;
    }
    const float share = glm::length(mWheelDistance) < 1 ? 1 : 1 - std::exp(-seconds / WheelTime);
    const Vec2 wanted = Offset() + mVelocity * seconds + mWheelDistance * share;
    mWheelDistance *= 1 - share;
    MoveTo(wanted);
    mVelocity *= std::pow(Deceleration, seconds);
    for (const int axis : {0, 1})
        if (std::abs(mVelocity[axis]) < RestingSpeed || wanted[axis] <= 0 || wanted[axis] >= MaxOffset()[axis])
            mVelocity[axis] = 0;
}

void ScrollView::ShowBars() {
    for (const int axis : {0, 1}) {
        ScrollBar* bar = axis == 0 ? mHorizontalBar : mVerticalBar;
        if (!bar)
            continue;
        const float most = MaxOffset()[axis];
        const bool scrolls = most >= 1;
        const float fraction = scrolls ? Offset()[axis] / most : 0;
        const bool room = scrolls || (mRoom[axis] && NeedsRoom(axis));
        if (std::exchange(mRoom[axis], room) != room)
            MakeRoom(axis, Thickness(axis) * (room ? 1.f : -1.f));
        if (bar->Owner().IsActive() != scrolls)
            bar->Owner().SetActive(scrolls);
        bar->SetHandleSize(scrolls ? ViewportSize()[axis] / ContentSize()[axis] : 1);
        bar->SetValueSilently(axis == 0 ? fraction : 1 - fraction);
    }
}

float ScrollView::Thickness(int barAxis) const {
    const ScrollBar* bar = barAxis == 0 ? mHorizontalBar : mVerticalBar;
    return RectTransform::RectOf(bar->Owner()).Extent()[1 - barAxis];
}

bool ScrollView::NeedsRoom(int axis) {
    if (!mContent)
        return false;
    const std::pair sizes{ViewportSize(), ContentSize()};
    if (mKept[axis] == sizes)
        return true;
    MakeRoom(axis, -Thickness(axis));
    Layout::Rebuild(mContent->Owner());
    const bool overflows = MaxOffset()[axis] >= 1;
    MakeRoom(axis, Thickness(axis));
    Layout::Rebuild(mContent->Owner());
    mKept[axis] = overflows ? sizes : std::pair<Vec2, Vec2>{};
    return overflows;
}

void ScrollView::MakeRoom(int barAxis, float thickness) {
    if (!mContent || mContent->Owner().Parent() == &Owner())
        return;
    RectTransform& viewport = RectTransform::Of(*mContent->Owner().Parent());
    if (barAxis == 0)
        viewport.SetOffsets(viewport.OffsetMin() + Vec2(0, thickness), viewport.OffsetMax());
    else
        viewport.SetOffsets(viewport.OffsetMin(), viewport.OffsetMax() - Vec2(thickness, 0));
}

void ScrollView::BarMoved(int axis, float value) {
    Vec2 offset = Offset();
    offset[axis] = value * MaxOffset()[axis];
    SetOffset(offset);
}

void ScrollView::Drag(const PointerEvent& event) {
    const RectTransform& frame = RectTransform::Of(Owner());
    const auto from = frame.ScreenToLocal(event.position - event.delta);
    const auto to = frame.ScreenToLocal(event.position);
    if (!from || !to)
        return;
    const Vec2 before = Offset();
    MoveTo(before + (*to - *from) * OffsetAxes);
    mDraggedThisFrame += Offset() - before;
}

} // namespace soma
