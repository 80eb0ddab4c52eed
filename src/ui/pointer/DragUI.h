#pragma once

#include "engine/canvas/RectTransform.h"
#include "ui/pointer/UIEventListener.h"

namespace soma {

/// Drags a rectangle about in its parent. Call it from the drag events of a `UIEventListener`.
class DragUI {
public:
    /// How far the anchored position may be from zero along each axis.
    Vec2 Range;

    void OnBeginDrag(const RectTransform& parent, const RectTransform& target, const EventData& event) {
        if (const auto point = parent.ScreenToLocal(event.Eventdata.position))
            mOffset = *point - target.AnchoredPosition();
    }
    void OnDrag(const RectTransform& parent, RectTransform& target, const EventData& event) const {
        if (const auto point = parent.ScreenToLocal(event.Eventdata.position))
            target.SetAnchoredPosition(CheckPos(*point - mOffset));
    }
    void OnEndDrag() {}

    Vec2 CheckPos(Vec2 position) const { return glm::clamp(position, -Range, Range); }
    Vec2 CheckPos(float x, float y) const { return CheckPos({x, y}); }
    Vec3 GetPos3d(float x, float y) const { return {CheckPos(x, y), 0}; }

private:
    Vec2 mOffset;
};

} // namespace soma
