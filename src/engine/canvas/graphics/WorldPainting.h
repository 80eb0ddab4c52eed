#pragma once

#include "engine/canvas/graphics/Painter.h"
#include "engine/canvas/graphics/QuadList.h"
#include "engine/render/Drawables.h"

namespace soma {

/// Something painted in the plane of an object in the world, as finely as each camera needs it.
class WorldPainting : public IWorldDrawable {
public:
    std::uint64_t Prepare() override;
    Bounds DrawnBounds() const override;
    void Draw(const View& view) override;

protected:
    /// In the space of `DrawnObject`.
    virtual void Paint(Painter& painter) const = 0;

private:
    QuadList mList;
    Bounds mReach;
    std::uint64_t mLook = 0;
    /// Pixels to a unit that the list was filled for; 0 when it is out of date.
    float mDensity = 0;
};

} // namespace soma
