/*
 * Reads the tree of views off the scene tree instead of storing links. Only direct neighbours
 * count: a parent without a view gives null, and a child without one is skipped.
 */
#include "display/viewer/IShowObjectView.h"

#include "engine/scene/SceneObject.h"

namespace soma {

IShowObjectView* IShowObjectView::ParentView() const {
    const SceneObject* parent = PartObject().Parent();
    return parent ? parent->Get<IShowObjectView>() : nullptr;
}

std::vector<IShowObjectView*> IShowObjectView::ChildViews() const {
    std::vector<IShowObjectView*> views;
    for (const SceneObject* child : PartObject().Children())
        if (auto* view = child->Get<IShowObjectView>())
            views.push_back(view);
    return views;
}

} // namespace soma
