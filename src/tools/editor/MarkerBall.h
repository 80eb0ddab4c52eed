#pragma once

#include "engine/scene/Component.h"

namespace soma {

/// Gives its object's renderer a ball of that diameter at scale one.
class MarkerBall : public Component {
public:
    float diameter = 1;

    void Describe(Fields& fields) override;

protected:
    void Created() override;
};

} // namespace soma
