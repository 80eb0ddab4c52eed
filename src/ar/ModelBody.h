#pragma once

#include "engine/scene/SceneObject.h"

namespace soma {

/// The object that takes a card's pose, for a shower's root: its one child, or the root itself for a model that is
/// made of several templates, so that all parts move together. Null for no model.
inline SceneObject* ModelBody(SceneObject* root) {
    if (!root || root->ChildCount() == 0)
        return nullptr;
    return root->ChildCount() == 1 ? &root->Child(0) : root;
}

} // namespace soma
