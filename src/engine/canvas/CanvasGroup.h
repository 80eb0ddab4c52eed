#pragma once

#include "engine/scene/Component.h"

namespace soma {

/// Fades or disables its object and everything below it. Implied by "alpha", "group-interactable" and "blocks-pointer".
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    /// When false the pointer passes through to what lies behind.
    bool blocksPointer = true;

    /// False when a group at or above the object is not interactable.
    static bool AllowsInteraction(const SceneObject& object);

    void Describe(Fields& fields) override;
};

} // namespace soma
