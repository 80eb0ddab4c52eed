#pragma once

#include "engine/scene/Component.h"

namespace soma {

/// Gives its object's renderer a small ball. A marker is shown at scale one, so its size has to be in the mesh.
class MarkerBall : public Component {
public:
    float diameter = 1;

    void Describe(Fields& fields) override;

protected:
    void Created() override;
};

} // namespace soma
