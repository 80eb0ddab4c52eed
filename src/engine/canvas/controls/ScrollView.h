#pragma once

#include <array>
#include <utility>

#include "engine/canvas/controls/ScrollBar.h"

namespace soma {

/// Moves its content inside the content's parent, the viewport: by dragging, with inertia, by the wheel and by its
/// bars. Distances are canvas units. A bar is inactive while there is nothing to scroll, and the viewport then takes
/// its room, unless the content would then overflow.
class ScrollView : public PointerHandler {
public:
    /// True when the content starts to move under the pointer or by its velocity, false once it rests.
    Action<bool> OnScrollingChanged;

    RectTransform* Content() const { return mContent; }
    ScrollBar* VerticalBar() const { return mVerticalBar; }
    Vec2 ViewportSize() const;
    Vec2 ContentSize() const;

    /// How far the view is scrolled: x from the content's left edge, y down from its top.
    Vec2 Offset() const;
    /// Clamped to `MaxOffset`. It ends any movement.
    void SetOffset(Vec2 offset);
    Vec2 MaxOffset() const;

    /// Of the offset, in units a second. However small, it counts as scrolling for one frame.
    void SetVelocity(Vec2 velocity) { mVelocity = velocity; }

    bool Wants(EventKind kind) const override;
    void Receive(EventKind kind, const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void Created() override;
    void LateUpdate() override;
    void Disabled() override;

    /// Every frame, and whenever code or a bar has moved the content.
    virtual void ContentPlaced() {}
    bool IsVertical() const { return mVertical; }

private:
    void MoveTo(Vec2 offset);
    void Stop();
    void Glide(float seconds);
    void ShowBars();
    float Thickness(int barAxis) const;
    /// Whether the content would overflow without the bar's room, as a grid whose cells grow with its width may.
    bool NeedsRoom(int axis);
    void MakeRoom(int barAxis, float thickness);
    void BarMoved(int axis, float value);
    void Drag(const PointerEvent& event);

    Handle<RectTransform> mContent;
    Handle<ScrollBar> mHorizontalBar, mVerticalBar;
    bool mHorizontal = false;
    bool mVertical = true;

    Vec2 mVelocity{};
    /// What the wheel has asked for and the content has yet to travel.
    Vec2 mWheelDistance{};
    Vec2 mDraggedThisFrame{};
    /// Whether the viewport leaves room for a bar. The room stays when the content only fits thanks to it, or the
    /// bar would come and go each frame.
    std::array<bool, 2> mRoom{};
    /// The sizes of viewport and content at which the room was last found to be needed.
    std::array<std::pair<Vec2, Vec2>, 2> mKept{};
    bool mDragging = false;
    bool mScrolling = false;
};

} // namespace soma
