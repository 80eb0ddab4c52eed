/*
 * Ties one child object to its manager's timing, clips and animator, and pools elements for reuse.
 * Delete resets an element and puts it in the pool, Create takes one out, and Confirm binds it to
 * an object; UpdateProperties repeats that binding when the object's components may have changed.
 */
#include "ui/views/InterfaceAnmElement.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "framework/core/PerApplication.h"
#include "ui/views/InterfaceAnimManager.h"

namespace soma {
namespace {

PerApplication<std::vector<Handle<InterfaceAnmElement>>> recycled;

std::string ClipNamed(const std::vector<std::shared_ptr<AnimationClip>>& clips, bool disappear) {
    for (const auto& clip : clips) {
        const std::string name = clip ? strings::Lower(clip->Name()) : "";
        // "disappear" contains "appear", so the second test tells them apart: "Panel_Disappear"
        // passes the first but is picked for a disappear alone.
        if (name.contains("appear") && name.contains("disappear") == disappear)
            return clip->Name();
    }
    return {};
}

} // namespace

InterfaceAnmElement& InterfaceAnmElement::Create(SceneObject& object, int sortID, bool nested) {
    // Confirm clears the recycling flag, so an element handed out since is dropped here and not
    // given out twice.
    std::erase_if(*recycled, [](const InterfaceAnmElement* element) { return !element || !element->recycling; });
    InterfaceAnmElement* element = object.Get<InterfaceAnmElement>();
    // A recycled element is not added to the new object; it reaches it through gameObjectRef.
    if (!element)
        element = recycled->empty() ? &object.Add<InterfaceAnmElement>() : recycled->front().Get();
    return element->Confirm(object, sortID, nested);
}

InterfaceAnmElement& InterfaceAnmElement::Confirm(SceneObject& object, int order, bool nested) {
    gameObjectRef = object;
    sortID = order;
    isNested_IAM = nested;
    recycling = false;
    // A nested element has no animator, so SetLayerWeights does nothing for it.
    animator = nested ? nullptr : object.Get<Animator>();
    return *this;
}

void InterfaceAnmElement::UpdateProperties() {
    const auto* manager = gameObjectRef->Get<InterfaceAnimManager>();
    Confirm(*gameObjectRef, sortID, manager && !manager->isIAM_Root());
}

void InterfaceAnmElement::Delete() {
    sortID = 0;
    isNested_IAM = false;
    gameObjectRef = nullptr;
    timeAppear = timeDisappear = 1;
    currentState = AnimableState::disappeared;
    recycling = true;
    recycled->emplace_back(this);
}

InterfaceAnimManager* InterfaceAnmElement::Nested() const {
    return isNested_IAM && gameObjectRef ? gameObjectRef->Get<InterfaceAnimManager>() : nullptr;
}

std::string InterfaceAnmElement::AppearClip() const {
    return ClipNamed(animClips, false);
}

std::string InterfaceAnmElement::DisappearClip() const {
    return ClipNamed(animClips, true);
}

void InterfaceAnmElement::SetLayerWeights(float weight) const {
    for (int layer = 0; animator && layer < animator->LayerCount(); ++layer)
        animator->SetLayerWeight(layer, weight);
}

void InterfaceAnmElement::Describe(Fields& fields) {
    fields.Add("timeAppear", timeAppear);
    fields.Add("timeDisappear", timeDisappear);
    fields.Add("animClips", animClips);
}

} // namespace soma
