#include "display/viewer/IShowObjectView.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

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

bool IsListed(const ViewList& list, const IShowObjectView& view) {
    return std::ranges::find(list, &view, &Handle<IShowObjectView>::Get) != list.end();
}

void AddOnce(ViewList& list, IShowObjectView& view) {
    if (!IsListed(list, view))
        list.emplace_back(&view);
}

} // namespace soma
