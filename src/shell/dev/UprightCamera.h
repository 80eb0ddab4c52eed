#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace soma {

/// Gives the camera on its object another place and viewport while the screen is taller than wide, so that what it
/// shows stays clear of windows that stand elsewhere upright; a wide screen gets the scene's own back. "upright-below"
/// gives the upright camera also to a wide screen whose canvas is narrower than so many units.
class UprightCamera : public Component {
public:
    std::optional<Vec3> position;
    std::optional<Vec2> viewportMin, viewportMax;
    std::optional<float> below;

    void Describe(Fields& fields) override;

protected:
    void Update() override;

private:
    struct Wide {
        Vec3 position;
        Rect viewport;
    };
    std::optional<Wide> mWide;
};

} // namespace soma
