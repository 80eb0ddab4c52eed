#pragma once

#include "engine/canvas/Insets.h"
#include "engine/scene/Component.h"

namespace soma {

/// Cuts the objects below it to its object's rectangle, for the eye and for the pointer. Implied by `mask="0"`, whose
/// value is the padding.
class RectMask final : public Component {
public:
    Insets padding;

    void Describe(Fields& fields) override { fields.Add("mask", padding); }
};

} // namespace soma
