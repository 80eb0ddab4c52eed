/*
 * Lists a group's fields and climbs the parents to find out whether interaction is allowed.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/core/Fields.h"
#include "engine/scene/SceneObject.h"

namespace soma {

// The first enabled group that refuses settles it; a disabled one is passed over.
bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    const auto* group = object.GetEnabled<CanvasGroup>();
    if (group && !group->interactable)
        return false;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

void CanvasGroup::Describe(Fields& fields) {
    fields.Add("alpha", alpha);
    fields.Add("group-interactable", interactable);
    fields.Add("blocks-pointer", blocksPointer);
}

} // namespace soma
