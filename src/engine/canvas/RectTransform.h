#pragma once

#include <array>
#include <optional>

#include "engine/canvas/Insets.h"
#include "engine/scene/SceneObject.h"

namespace soma {

/// Where in its parent a rectangle hangs. `TopStretch` is as wide as the parent, `LeftStretch` as high.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    TopStretch,
    MiddleStretch,
    BottomStretch,
    LeftStretch,
    CenterStretch,
    RightStretch,
    Stretch
};
enum class Edge { Left, Right, Top, Bottom };

/// Gives an object a rectangle, in canvas units with y up, placed against that of its parent. The pivot is the
/// object's position: setting either moves the other. All values are right at once, also on an inactive object.
///
/// An object that has none fills its parent.
///
///     <Image anchor="top-right" margin="16" size="200 64"/>      the pivot follows the anchor unless it is given
///     <Image anchor="bottom-stretch" margin="24 0" size="0 80"/>
///     <Image at="0 -40" size="64"/>                              a size without an anchor is centred
///     <Image margin="8"/>                                        neither: stretched
class RectTransform final : public Component {
public:
    /// The object's own, or a new one that fills the parent.
    static RectTransform& Of(SceneObject& object);
    /// The rectangle of any object in its own space.
    static Rect RectOf(const SceneObject& object);

    /// Fractions of the parent's rectangle. Changing anchors or pivot keeps anchored position and size delta.
    Vec2 AnchorMin() const { return mAnchorMin; }
    Vec2 AnchorMax() const { return mAnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    /// Anchors and the pivot that goes with them.
    void SetAnchor(Anchor anchor);
    Vec2 Pivot() const { return mState.pivot; }

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// How much larger the rectangle is than the space between its anchors.
    Vec2 SizeDelta() const { return mState.sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    /// From the lower left anchor to the lower left corner, and from the upper right anchor to that corner.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);
    /// Fills the parent but for a margin.
    void Stretch(Insets margin = {});
    /// Hangs the rectangle on one edge of the parent, `inset` away from it and `size` across.
    void SetInsetAndSize(Edge edge, float inset, float size);

    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const;
    Vec2 Extent() const { return LocalRect().Extent(); }
    float Width() const { return Extent().x; }
    float Height() const { return Extent().y; }
    /// The real size, whatever the anchors.
    void SetExtent(Vec2 extent);
    void SetWidth(float width);
    void SetHeight(float height);
    /// What the parent's layout group is to give it. Setting a size does this too; zero leaves an axis to the content.
    void SetWantedSize(Vec2 size) { mState.wanted = size; }

    /// All that places the rectangle, to be put back as it was.
    struct Placement;
    Placement GetPlacement() const;
    void SetPlacement(const Placement& placement);
    /// Places it anew as a template would: what is not given stays as it was, but for `at`, which then counts from the
    /// anchor. A new anchor brings the pivot that goes with it.
    void Reshape(std::optional<Anchor> anchor, Vec2 at, std::optional<Vec2> size, std::optional<Insets> margin);

    /// Bottom left, top left, top right, bottom right. On a screen canvas these are pixels.
    std::array<Vec3, 4> WorldCorners() const;
    /// The box around it in pixels, also on a world canvas. Empty when it is collapsed or behind the camera.
    Rect ScreenRect() const;
    /// Where a pixel lies in the object's own space, inside the rectangle or not. None for a collapsed object, and on a
    /// world canvas whose plane the pixel does not show.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;

    void Describe(Fields& fields) override;

protected:
    void Restored() override;
    void Created() override;
    void ParentChanged(Keep keep) override;

private:
    friend class Layout;

    /// What a template says in short; `Restored` works it out.
    struct Shorthand {
        std::optional<Anchor> anchor;
        std::optional<Vec2> pivot;
        std::optional<Vec2> size;
        Insets margin;
    };

    /// Described as one field, so that copies get it.
    struct State {
        Vec2 pivot{0.5f};
        Vec2 sizeDelta;
        /// The size that was asked for, which a layout group starts from. Zero on an axis leaves it to the content.
        Vec2 wanted;
        /// The local position that `Place` gave last. If the object is elsewhere, somebody has moved it since.
        Vec2 position;
        bool isPlaced = false;

        void Describe(Fields& fields);
    };

    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void ApplyShorthand();
    void SetLength(int axis, float length);
    /// For layout, which leaves the wanted size alone. `inset` counts from the parent's left or top edge.
    void Resize(int axis, float length);
    void Arrange(int axis, float inset, float length);
    /// Moves the object, and those below it, to where their anchors now put them.
    void Place();
    static void PlaceChildren(const SceneObject& parent);

    Shorthand mShorthand;
    Vec2 mAnchorMin{0.5f};
    Vec2 mAnchorMax{0.5f};
    Vec2 mAnchored;
    State mState;
};

struct RectTransform::Placement {
    Shorthand shorthand;
    Vec2 anchorMin, anchorMax, anchored;
    State state;
};

} // namespace soma
