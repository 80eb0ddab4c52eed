/*
 * Keeps no state of its own: the model comes from the manager and the parts from the views
 * published in `AnatomyViewModel`.
 */
#include "anatomy/manager/ShownModel.h"

#include "anatomy/manager/AnatomyManager.h"
#include "anatomy/operations/IModelView.h"
#include "framework/binding/ViewModelBinder.h"

namespace soma::anatomy {

ModelShowerBase* ShownModel() {
    const AnatomyManager* manager = AnatomyManager::Existing();
    return manager ? manager->CurrentModelControl() : nullptr;
}

SceneObject* FindShownPart(const std::string& id) {
    // Views without an object are passed over, and with a duplicate id the first one wins.
    for (const IAnatomyModelView* view : ViewModelBinder::Add<AnatomyViewModel>().CurrentAnatomyModelViews)
        if (view && view->Trans() && view->ID() == id)
            return view->Trans();
    return nullptr;
}

} // namespace soma::anatomy
