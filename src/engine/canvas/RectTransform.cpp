/*
 * Places an object's rectangle against that of its parent. The size is the size delta plus the
 * share of the parent that the anchors span, and the pivot lies at the anchor point plus the
 * anchored position. Setters change these values and end in a placement, which writes the local
 * position; a change that can affect the rectangle also goes down to the transforms below. The
 * state remembers the position last written, so that a move made directly on the object is noticed
 * and kept.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/Alignment.h"
#include "engine/canvas/Canvas.h"

namespace soma {
namespace {

Rect AnchorsOf(Anchor anchor) {
    switch (anchor) {
    case Anchor::TopStretch:
        return {{0, 1}, {1, 1}};
    case Anchor::MiddleStretch:
        return {{0, 0.5f}, {1, 0.5f}};
    case Anchor::BottomStretch:
        return {{0, 0}, {1, 0}};
    case Anchor::LeftStretch:
        return {{0, 0}, {0, 1}};
    case Anchor::CenterStretch:
        return {{0.5f, 0}, {0.5f, 1}};
    case Anchor::RightStretch:
        return {{1, 0}, {1, 1}};
    case Anchor::Stretch:
        return {{0, 0}, {1, 1}};
    default: {
        // The remaining anchors are read as alignments by number, so both enums must keep them in
        // the same order.
        const Vec2 point = FractionOf(static_cast<Alignment>(anchor));
        return {point, point};
    }
    }
}

} // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* own = object.Get<RectTransform>())
        return *own;
    // Read before the component is added, since placing it writes the local position.
    const Vec2 offset = object.LocalPosition();
    auto& added = object.Add<RectTransform>();
    added.SetAnchor(Anchor::Stretch);
    added.SetAnchoredPosition(offset);
    return added;
}

Rect RectTransform::RectOf(const SceneObject& object) {
    if (const auto* own = object.Get<RectTransform>())
        return own->LocalRect();
    return object.Parent() ? RectOf(*object.Parent()) : Rect{};
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    mAnchorMin = min;
    mAnchorMax = max;
    Place();
}

// Moves the pivot along and overwrites one set before: TopStretch gives (0.5, 1).
void RectTransform::SetAnchor(Anchor anchor) {
    const Rect anchors = AnchorsOf(anchor);
    mState.pivot = anchors.Center();
    SetAnchors(anchors.min, anchors.max);
}

// Counts a move made on the object itself: anchored at 10, placed at 110 and since moved to 115,
// it answers 15.
Vec2 RectTransform::AnchoredPosition() const {
    return mAnchored + (Vec2(Owner().LocalPosition()) - mState.position);
}

// What is remembered must equal what is written, or the next read would take the difference for a
// move. Children need no visit, as their positions are relative to this rectangle and go along.
void RectTransform::SetAnchoredPosition(Vec2 position) {
    mAnchored = position;
    mState.position = AnchorPoint() + position;
    Owner().SetLocalPosition(Vec3(mState.position, Owner().LocalPosition().z));
    mState.isPlaced = true;
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    // An axis that is passed through unchanged may hold what layout gave it, and stays with its content.
    for (const int axis : {0, 1})
        if (delta[axis] != mState.sizeDelta[axis])
            mState.wanted[axis] = std::max(delta[axis], 0.f);
    mState.sizeDelta = delta;
    Place();
}

Vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - mState.sizeDelta * mState.pivot;
}

Vec2 RectTransform::OffsetMax() const {
    return OffsetMin() + mState.sizeDelta;
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Offsets of 10 and -10 give a delta of -20 and, with the pivot at 0.5, a position of 10 - 10
    // = 0.
    SetAnchoredPosition(min + (max - min) * mState.pivot);
}

void RectTransform::Stretch(Insets margin) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
}

void RectTransform::SetInsetAndSize(Edge edge, float inset, float size) {
    const int axis = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    const bool isFar = edge == Edge::Right || edge == Edge::Top;
    Vec2 min = OffsetMin(), max = OffsetMax();
    // Offsets from a far edge are negative inwards: inset 10 and size 100 from the right give -110
    // to -10.
    min[axis] = isFar ? -inset - size : inset;
    max[axis] = min[axis] + size;
    mAnchorMin[axis] = mAnchorMax[axis] = isFar ? 1 : 0;
    SetOffsets(min, max);
}

Rect RectTransform::LocalRect() const {
    Vec2 extent = mState.sizeDelta;
    // A parent 200 wide, anchors 0 to 1 and a delta of -20 give 180, which is -90 to 90 around a
    // pivot of 0.5. With equal anchors the parent adds nothing and is not asked.
    if (mAnchorMin != mAnchorMax)
        extent += ParentRect().Extent() * (mAnchorMax - mAnchorMin);
    return {-extent * mState.pivot, extent * (1.f - mState.pivot)};
}

void RectTransform::SetExtent(Vec2 extent) {
    SetWidth(extent.x);
    SetHeight(extent.y);
}

void RectTransform::SetWidth(float width) {
    SetLength(0, width);
}

void RectTransform::SetHeight(float height) {
    SetLength(1, height);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const auto [min, max] = LocalRect();
    const auto corner = [this](float x, float y) { return Owner().ToWorld({x, y, 0}); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Rect RectTransform::ScreenRect() const {
    const Canvas* canvas = Canvas::RootOf(Owner());
    return canvas ? canvas->ScreenRectOf(Owner()) : Rect{};
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    const Canvas* canvas = Canvas::RootOf(Owner());
    const auto world = canvas ? canvas->ScreenToWorld(screenPoint, Owner()) : std::nullopt;
    return world.transform([this](Vec3 point) { return Vec2(Owner().ToLocal(point)); });
}

void RectTransform::Describe(Fields& fields) {
    fields.Add("anchor", mShorthand.anchor);
    fields.Add("pivot", mShorthand.pivot);
    fields.Add("size", mShorthand.size);
    fields.Add("margin", mShorthand.margin);
    fields.Add("at", mAnchored);
    fields.Add("anchor-min", mAnchorMin);
    fields.Add("anchor-max", mAnchorMax);
    fields.Add("rect-state", mState);
}

void RectTransform::State::Describe(Fields& fields) {
    fields.Add("pivot", pivot);
    fields.Add("size-delta", sizeDelta);
    fields.Add("wanted", wanted);
    fields.Add("position", position);
    fields.Add("is-placed", isPlaced);
}

void RectTransform::Restored() {
    // ApplyShorthand adds the margins to the anchored position, so a second run would shift the
    // object again. The placement below sets isPlaced, which prevents that.
    if (!mState.isPlaced)
        ApplyShorthand();
    SetAnchoredPosition(AnchoredPosition());
}

void RectTransform::Created() {
    Place();
}

void RectTransform::ParentChanged(Keep keep) {
    // The local position already holds the place to keep, so the anchored position is worked out
    // backwards from the new parent's anchor point. Otherwise the anchored position stays and the
    // object moves.
    if (keep == Keep::WorldPose)
        SetAnchoredPosition(Vec2(Owner().LocalPosition()) - AnchorPoint());
    Place();
}

Rect RectTransform::ParentRect() const {
    return Owner().Parent() ? RectOf(*Owner().Parent()) : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.min + parent.Extent() * glm::mix(mAnchorMin, mAnchorMax, mState.pivot);
}

void RectTransform::ApplyShorthand() {
    const auto& [anchor, pivot, size, margin] = mShorthand;
    // Anchors at 0.5 count as not given; others take precedence over the named anchor.
    const bool hasOwnAnchors = mAnchorMin != Vec2(0.5f) || mAnchorMax != Vec2(0.5f);
    if (!hasOwnAnchors) {
        const Rect anchors = AnchorsOf(anchor.value_or(size ? Anchor::Center : Anchor::Stretch));
        mAnchorMin = anchors.min;
        mAnchorMax = anchors.max;
        mState.pivot = anchors.Center();
    }
    mState.pivot = pivot.value_or(mState.pivot);
    mState.sizeDelta = size.value_or(Vec2());
    // Taken before the margins are subtracted, so it holds the size that was asked for.
    mState.wanted = glm::max(mState.sizeDelta, 0.f);

    const Vec2 near(margin.left, margin.bottom), far(margin.right, margin.top);
    for (const int axis : {0, 1}) {
        const bool stretches = mAnchorMin[axis] != mAnchorMax[axis];
        // On a stretched axis with margins 10 and 30 and pivot 0.5, the position moves by -10 and
        // the delta shrinks by 40. In a parent from -100 to 100 that leaves -90 to 70. On a point
        // anchor one edge's margin counts: 10 at anchor 0, -30 at anchor 1.
        mAnchored[axis] += glm::mix(near[axis], -far[axis], stretches ? mState.pivot[axis] : mAnchorMin[axis]);
        if (stretches)
            mState.sizeDelta[axis] -= near[axis] + far[axis];
    }
}

RectTransform::Placement RectTransform::GetPlacement() const {
    return {mShorthand, mAnchorMin, mAnchorMax, mAnchored, mState};
}

void RectTransform::SetPlacement(const Placement& placement) {
    // Written directly, not through the setters, because those would place the object with half of
    // the values still old.
    std::tie(mShorthand, mAnchorMin, mAnchorMax, mAnchored, mState) =
        std::tie(placement.shorthand, placement.anchorMin, placement.anchorMax, placement.anchored, placement.state);
    // Where it stands now is where it was placed, not a move to keep.
    mState.position = Vec2(Owner().LocalPosition());
    Place();
}

void RectTransform::Reshape(std::optional<Anchor> anchor, Vec2 at, std::optional<Vec2> size,
                            std::optional<Insets> margin) {
    if (anchor) {
        mShorthand.anchor = anchor;
        mShorthand.pivot.reset();
        // Back to the value that ApplyShorthand takes for not given; otherwise the anchors from
        // the last run would override the new name.
        mAnchorMin = mAnchorMax = Vec2(0.5f);
    }
    mShorthand.size = size ? size : mShorthand.size;
    mShorthand.margin = margin.value_or(mShorthand.margin);
    mAnchored = at;
    ApplyShorthand();
    Place();
}

// Records the length as wanted, which Resize alone does not. Arrange calls Resize, so a length
// given by layout leaves the wanted one intact.
void RectTransform::SetLength(int axis, float length) {
    mState.wanted[axis] = std::max(length, 0.f);
    Resize(axis, length);
}

void RectTransform::Resize(int axis, float length) {
    // The reverse of LocalRect: a length of 180 in a parent of 200, stretched from 0 to 1, needs
    // -20.
    const float delta = length - ParentRect().Extent()[axis] * (mAnchorMax - mAnchorMin)[axis];
    if (std::exchange(mState.sizeDelta[axis], delta) != delta)
        Place();
}

// The axis number doubles as the anchor, 0 for the left edge and 1 for the top, and the inset
// counts from there. Down from the top, inset 10, length 50 and pivot 0.5 give -10 - 50 + 25 =
// -35.
void RectTransform::Arrange(int axis, float inset, float length) {
    mAnchorMin[axis] = mAnchorMax[axis] = static_cast<float>(axis);
    Resize(axis, length);
    Vec2 position = AnchoredPosition();
    position[axis] = (axis == 0 ? inset : -inset - length) + length * mState.pivot[axis];
    SetAnchoredPosition(position);
}

void RectTransform::Place() {
    SetAnchoredPosition(AnchoredPosition());
    PlaceChildren(Owner());
}

// Looks through objects without a transform, since RectOf hands the parent's rectangle through
// them. At a transform it stops, because Place goes on to the children from there.
void RectTransform::PlaceChildren(const SceneObject& parent) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        if (auto* transform = parent.Child(i).Get<RectTransform>())
            transform->Place();
        else
            PlaceChildren(parent.Child(i));
    }
}

} // namespace soma
