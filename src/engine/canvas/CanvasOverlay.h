#pragma once

#include "engine/canvas/graphics/QuadList.h"
#include "engine/render/Drawables.h"

namespace soma {

/// Draws all screen canvases.
class CanvasOverlay : public IScreenOverlay {
public:
    bool Prepare(Size screen) override;
    void Draw(Size screen) override;

private:
    QuadList mList;
    std::uint64_t mLook = 0;
};

} // namespace soma
