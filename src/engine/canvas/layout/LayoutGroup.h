#pragma once

#include <optional>

#include "engine/canvas/Alignment.h"
#include "engine/canvas/Insets.h"
#include "engine/scene/Component.h"

namespace soma {

enum class LayoutKind { Row, Column, Grid };

/// Places the children of its object, left to right and top to bottom. Implied by "layout".
///
///     <Panel layout="column" gap="8" padding="16" fit="height">
///
/// A child gets the size that it was given, and on an axis where that is zero the size of its content. Across a row or
/// a column such a child is stretched instead, unless `stretch` is off. Inactive children take no room; children at
/// scale zero keep theirs, so that hiding one moves nothing.
class LayoutGroup final : public Component {
public:
    LayoutKind kind = LayoutKind::Column;
    /// Between columns, and between rows.
    Vec2 gap;
    Insets padding;
    /// Where the children go when there is room to spare. By default a row is centred across and the rest start top
    /// left.
    std::optional<Alignment> alignment;
    bool stretch = true;

    /// Of a grid, at its least width: as many columns fit as there is room for, and they share the width, the height
    /// of a cell growing with its width, unless `stretch` is off. With a cell width of zero the columns share the width
    /// at the cell's height.
    Vec2 cell{100};
    /// Of a grid; 0 is as many as fit.
    int columns = 0;

    void Describe(Fields& fields) override;
};

} // namespace soma
