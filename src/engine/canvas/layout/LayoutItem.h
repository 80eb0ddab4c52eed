#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace soma {

enum class Fit { None, Width, Height, Both };

/// How an object takes part in layout. Implied by "grow", "ignore-layout", "fit", "min-size" and "max-size".
class LayoutItem final : public Component {
public:
    /// Its share of the room that the others in a row or column leave; its content then does not count.
    float grow = 0;
    /// The parent's group leaves it to its anchors.
    bool ignore = false;
    /// Takes the size of its content, which is its group's children or else its text or picture.
    Fit fit = Fit::None;
    /// Limits to a size that comes from content, growing or stretching; zero is no limit.
    Vec2 minSize, maxSize;

    void Describe(Fields& fields) override;
};

} // namespace soma
