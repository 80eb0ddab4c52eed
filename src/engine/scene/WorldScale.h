#pragma once

#include "engine/scene/SceneObject.h"

namespace soma {

/// Sets the local scale that gives `object` this scale in the world, whatever its parent's, so that a marker on a
/// part that carries a scale of its own keeps its size. Does nothing under a collapsed parent, where nothing is seen.
inline void SetWorldScale(SceneObject& object, Vec3 scale) {
    const SceneObject* parent = object.Parent();
    if (!parent)
        object.SetLocalScale(scale);
    else if (!parent->IsCollapsed())
        object.SetLocalScale(scale / parent->WorldScale());
}

} // namespace soma
