#pragma once

#include <algorithm>
#include <limits>

#include "engine/scene/Component.h"

namespace soma {

/// A scale that grows with the distance from the camera, so that a marker keeps its size on the screen of a perspective
/// camera, between two bounds.
struct SteadySize {
    /// Per unit of distance.
    float perDistance = 1;
    float least = 0;
    float most = std::numeric_limits<float>::infinity();

    float At(float distance) const { return std::clamp(distance * perDistance, least, most); }
};

/// Gives its object the steady size at its distance from the main camera as its scale in the world, whatever the scale
/// of its parent, as both are when the frame is drawn. Disabled, it leaves the scale alone.
class SteadySizer : public Component {
public:
    SteadySize size;

    /// At once, as it does after the updates of every frame. Without a main camera, or under a collapsed parent, it
    /// does nothing.
    void Apply();
    void Describe(Fields& fields) override;

protected:
    void Enabled() override { Apply(); }
    void LateUpdate() override { Apply(); }
};

} // namespace soma
