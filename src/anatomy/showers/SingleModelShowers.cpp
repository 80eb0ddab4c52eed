/*
 * Registers each part under its name with a view that suits the display kind.
 * SingleModelAnatomyShower also makes the part draggable, which the plain kind leaves out.
 */
#include "anatomy/showers/SingleModelShowers.h"

#include "anatomy/operations/PartViews.h"

namespace soma::anatomy {

void SingleModelShower::AddPart(SceneObject& part) {
    anatomyOperation.AddView(part.Name(), std::make_shared<SingleModelView>(part));
}

Routine SingleModelShower::FinishLoading() {
    co_return ResetCamera();
}

void SingleModelAnatomyShower::AddPart(SceneObject& part) {
    anatomyOperation.AddView(part.Name(), std::make_shared<SingleAnatomyModelView>(part));
    MakeDraggable(part);
}

} // namespace soma::anatomy
