#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace soma {

/// A distant light that shines along its object's +z. Beside the lights there is always a soft ambient one.
class Light : public Component {
public:
    static constexpr std::size_t MostAtOnce = 3;

    /// The running lights that are used, the strongest first. Only that one makes surfaces gleam.
    static std::vector<Light*> Strongest();

    Color tint = colors::White;
    float intensity = 1;

    void Describe(Fields& fields) override;

protected:
    void Enabled() override;
    void Disabled() override;
};

} // namespace soma
