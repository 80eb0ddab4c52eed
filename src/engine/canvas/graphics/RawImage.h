#pragma once

#include <memory>

#include "engine/canvas/graphics/PictureGraphic.h"

namespace soma {

class Texture;

/// Shows a texture, such as a capture, a video or a camera's target. Without one it is a box in its colour.
class RawImage : public PictureGraphic {
public:
    std::shared_ptr<Texture> texture;
    /// The part of the texture that is shown, from its bottom left.
    Rect uv{{0, 0}, {1, 1}};

    Vec2 NativeSize() const override;
    void Paint(Painter& painter, const Rect& rect) const override;
    void Describe(Fields& fields) override;
};

} // namespace soma
