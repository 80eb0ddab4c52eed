/*
 * Computes lengths and places for a tree of canvas objects, one axis at a time and from the top
 * down. A group places its members before the walk descends into them, so children read a parent
 * length that is already settled. Content lengths travel the other way, by recursion from a group
 * through its members to their graphics. The column helpers above the pass also answer the public
 * grid queries, which keeps those answers in step with the layout itself.
 */
#include "engine/canvas/layout/Layout.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/layout/LayoutItem.h"

namespace soma {
namespace {

// Accepts null, so the parent of a root can be passed directly. A disabled group counts as none.
const LayoutGroup* GroupOf(const SceneObject* object) {
    return object ? object->GetEnabled<LayoutGroup>() : nullptr;
}

// Objects without an enabled item share one default item, which spares the callers a null test.
const LayoutItem& ItemOf(const SceneObject& object) {
    static const LayoutItem plain;
    const auto* item = object.GetEnabled<LayoutItem>();
    return item ? *item : plain;
}

bool IsInGroup(const SceneObject& object) {
    return object.IsActive() && GroupOf(object.Parent()) && !ItemOf(object).ignore;
}

// Erases from its own copy, so the object's list of children stays as it is. The order of the
// children is kept.
std::vector<SceneObject*> MembersOf(const LayoutGroup& group) {
    auto members = group.Owner().Children();
    std::erase_if(members, [](const SceneObject* child) { return !IsInGroup(*child); });
    return members;
}

int ColumnCount(const LayoutGroup& grid) {
    if (grid.columns > 0 || grid.cell.x <= 0)
        return std::max(grid.columns, 1);
    // n columns need n * cell + (n - 1) * gap, so one gap is added to the room and the sum divided
    // by cell + gap. With cells of 100, a gap of 10 and 320 inside the padding, 330.01 / 110 gives
    // 3. Without the small surplus, a float error just below 330 would lose the third column.
    constexpr float Rounding = 0.01f;
    const float room = RectTransform::RectOf(grid.Owner()).Width() - grid.padding.Total().x + grid.gap.x + Rounding;
    // The upper bound keeps the quotient within the range of int before the cast.
    return static_cast<int>(std::clamp(room / std::max(grid.cell.x + grid.gap.x, 1.f), 1.f, 1e6f));
}

/// What each column of a grid gets when they share its width.
float ColumnShare(const LayoutGroup& grid) {
    const int columns = ColumnCount(grid);
    const float room = grid.padding.Shrink(RectTransform::RectOf(grid.Owner())).Width() - (columns - 1) * grid.gap.x;
    return std::max(room, 0.f) / columns;
}

} // namespace

/// Works on one axis. All widths come before any height, since the height of a text depends on its width. Distances
/// along y count downwards.
class Layout::Pass {
public:
    explicit Pass(int axis) : mAxis(axis) {}

    void Run(SceneObject& object) const {
        // A member of a group is left out here because its parent's group has already set its
        // length, with fitting taken into account.
        if (Fits(object) && !IsInGroup(object))
            RectTransform::Of(object).Resize(mAxis, Limit(object, Content(object)));
        if (const LayoutGroup* group = GroupOf(&object))
            Arrange(*group);
        for (int i = 0; i < object.ChildCount(); ++i)
            if (object.Child(i).IsActive())
                Run(object.Child(i));
    }

private:
    using Members = std::vector<SceneObject*>;

    bool Fits(const SceneObject& object) const {
        const Fit fit = ItemOf(object).fit;
        return fit == Fit::Both || fit == (mAxis == 0 ? Fit::Width : Fit::Height);
    }

    bool IsAlong(const LayoutGroup& group) const {
        return group.kind == (mAxis == 0 ? LayoutKind::Row : LayoutKind::Column);
    }

    float Limit(const SceneObject& object, float length) const {
        const LayoutItem& item = ItemOf(object);
        const float most = item.maxSize[mAxis];
        // The minimum is applied last and so wins over a smaller maximum: a length of 500 with a
        // maximum of 300 and a minimum of 400 gives 400.
        return std::max(most > 0 ? std::min(length, most) : length, item.minSize[mAxis]);
    }

    // Zero means that no length was given on this axis. Fitting overrides a given length, so that
    // also yields zero.
    float Wanted(const SceneObject& object) const {
        const auto* transform = object.Get<RectTransform>();
        return transform && !Fits(object) ? transform->mState.wanted[mAxis] : 0;
    }

    // A given length is taken as it stands; the limits apply just to one that comes from content.
    float Natural(const SceneObject& object) const {
        const float wanted = Wanted(object);
        return wanted > 0 ? wanted : Limit(object, Content(object));
    }

    // A group takes precedence over a graphic on the same object, so a panel with a picture is
    // measured by its members.
    float Content(const SceneObject& object) const {
        if (const LayoutGroup* group = GroupOf(&object))
            return Content(*group) + group->padding.Total()[mAxis];
        const auto* graphic = object.GetEnabled<Graphic>();
        if (!graphic)
            return 0;
        return mAxis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight();
    }

    float Content(const LayoutGroup& group) const {
        const Members members = MembersOf(group);
        if (group.kind == LayoutKind::Grid) {
            // Across, the cells are counted at their least width: what a stretched grid has to spare is no content.
            const float cell = mAxis == 0 || group.cell.y <= 0 ? group.cell[mAxis] : CellLength(group, 1);
            return Span(group, TrackCount(group, members), cell);
        }
        // Along the group the lengths add up, across it the longest counts. Members of 20, 30 and
        // 50 with a gap of 8 make 116 along and 50 across. Growing members count with their
        // natural length here, unlike when they are arranged.
        float length = 0;
        for (const SceneObject* member : members)
            length = IsAlong(group) ? length + Natural(*member) : std::max(length, Natural(*member));
        return length + (IsAlong(group) ? Span(group, std::ssize(members), 0) : 0);
    }

    /// Of so many equal things with the gaps between them.
    float Span(const LayoutGroup& group, float count, float each) const {
        // Without the lower bound, an empty group would be one gap shorter than nothing.
        return count * each + std::max(count - 1, 0.f) * group.gap[mAxis];
    }

    /// The columns or the rows of a grid.
    int TrackCount(const LayoutGroup& grid, const Members& members) const {
        const int columns = ColumnCount(grid);
        // Rounds up, so that a last row that is partly filled counts: 7 members in 3 columns make
        // 3 rows, and none make 0.
        return mAxis == 0 ? columns : (static_cast<int>(members.size()) + columns - 1) / columns;
    }

    float Room(const LayoutGroup& group) const {
        return std::max(group.padding.Shrink(RectTransform::RectOf(group.Owner())).Extent()[mAxis], 0.f);
    }

    /// Where something of that length begins. What is too long for a row or column begins at the padding.
    float Start(const LayoutGroup& group, float length) const {
        const Alignment usual = group.kind == LayoutKind::Row ? Alignment::Left : Alignment::TopLeft;
        const Vec2 fraction = FractionOf(group.alignment.value_or(usual));
        const float spare = std::max(Room(group) - length, 0.f);
        // The fraction along y counts from the bottom, hence the reversal. With 200 of room, a
        // length of 80 and a fraction of 0.5, the start is 60 beyond the padding.
        return mAxis == 0 ? group.padding.left + spare * fraction.x : group.padding.top + spare * (1 - fraction.y);
    }

    void Arrange(const LayoutGroup& group) const {
        if (group.kind == LayoutKind::Grid)
            ArrangeGrid(group, MembersOf(group));
        else if (IsAlong(group))
            ArrangeAlong(group, MembersOf(group));
        else
            ArrangeAcross(group, MembersOf(group));
    }

    // Works in two steps, because what growing members share is known only after all others and
    // the gaps are summed. With 420 of room, a gap of 10, one member of 100 and two that grow by 1
    // and 2, 120 is taken and the spare 300 is split into 100 and 200.
    void ArrangeAlong(const LayoutGroup& group, const Members& members) const {
        std::vector<float> lengths;
        float taken = Span(group, std::ssize(members), 0);
        float shares = 0;
        for (const SceneObject* member : members) {
            const float grow = std::max(ItemOf(*member).grow, 0.f);
            taken += lengths.emplace_back(grow > 0 ? 0 : Natural(*member));
            shares += grow;
        }
        const float spare = std::max(Room(group) - taken, 0.f);
        // The spare room is shared out once. What a maximum cuts off is not passed to other
        // members but stays free, and the alignment then places the whole run within it.
        for (std::size_t i = 0; i < members.size(); ++i)
            if (const float grow = ItemOf(*members[i]).grow; grow > 0)
                taken += lengths[i] = Limit(*members[i], spare * grow / shares);

        float inset = Start(group, taken);
        for (std::size_t i = 0; i < members.size(); ++i) {
            RectTransform::Of(*members[i]).Arrange(mAxis, inset, lengths[i]);
            inset += lengths[i] + group.gap[mAxis];
        }
    }

    void ArrangeAcross(const LayoutGroup& group, const Members& members) const {
        const float room = Room(group);
        for (SceneObject* member : members) {
            float length = Wanted(*member);
            // Stretching to the room is still subject to the member's limits, while unstretched
            // content is cut to the room first. A minimum can therefore exceed the room in both
            // cases.
            if (length <= 0)
                length = Limit(*member, group.stretch && !Fits(*member) ? room : std::min(Content(*member), room));
            RectTransform::Of(*member).Arrange(mAxis, Start(group, length), length);
        }
    }

    /// Of a grid's cells on this axis. Where the cell has no length there the tracks share the room. The columns of a
    /// stretched grid share its width, and then a cell keeps its shape: its height grows with its width.
    float CellLength(const LayoutGroup& grid, int tracks) const {
        if (grid.cell[mAxis] <= 0)
            return (Room(grid) - Span(grid, tracks, 0)) / tracks;
        return Layout::GridCell(grid)[mAxis];
    }

    void ArrangeGrid(const LayoutGroup& grid, const Members& members) const {
        const int columns = ColumnCount(grid);
        // An empty grid has no rows, and the count is a divisor when the tracks share the room.
        const int tracks = std::max(TrackCount(grid, members), 1);
        const float cell = CellLength(grid, tracks);
        const float start = Start(grid, Span(grid, tracks, cell));
        for (int i = 0; i < std::ssize(members); ++i) {
            // Members fill row after row: in 3 columns, index 4 stands in column 1 and row 1, both
            // counted from 0.
            const int track = mAxis == 0 ? i % columns : i / columns;
            RectTransform::Of(*members[i]).Arrange(mAxis, start + track * (cell + grid.gap[mAxis]), cell);
        }
    }

    int mAxis;
};

// Climbs to the nearest object that no group places, since a change in one member can move its
// siblings and resize the groups above.
void Layout::Rebuild(SceneObject& object) {
    if (IsInGroup(object))
        return Rebuild(*object.Parent());
    Pass(0).Run(object);
    Pass(1).Run(object);
}

int Layout::GridColumns(const LayoutGroup& grid) {
    return ColumnCount(grid);
}

Vec2 Layout::GridCell(const LayoutGroup& grid) {
    if (!grid.stretch || grid.cell.x <= 0)
        return grid.cell;
    const float width = ColumnShare(grid);
    // A cell of 100 x 50 whose column gets 110 becomes 110 x 55. In the height pass this relies on
    // the grid's width being settled.
    return {width, grid.cell.y * width / grid.cell.x};
}

void Layout::Update() {
    for (Canvas* canvas : Canvas::Roots()) {
        // The canvas gets its size first, as everything below it is measured against that.
        canvas->FitToScreen();
        // An object without a rectangle tells nobody when it moves to another parent.
        RectTransform::PlaceChildren(canvas->Owner());
        Rebuild(canvas->Owner());
    }
}

} // namespace soma
