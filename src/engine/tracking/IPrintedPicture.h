#pragma once

#include "engine/core/Math.h"

namespace soma {

/// A component whose object stands for a printed picture, which lies round its origin in its x-y plane.
class IPrintedPicture {
public:
    virtual ~IPrintedPicture() = default;

    /// Width and height in that object's space.
    virtual Vec2 PictureSize() const = 0;
};

} // namespace soma
