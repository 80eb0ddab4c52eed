/*
 * Gives views their default life cycle, which mostly switches UIObject on and off, and their
 * lookup of controls by name. Showing and hiding tolerate a missing object, while Child and
 * SetText throw for a missing control.
 */
#include "ui/views/UIViewBase.h"

#include <stdexcept>

#include "engine/canvas/text/Text.h"
#include "ui/managers/UIMgr.h"
#include "ui/managers/VRUIManager.h"

namespace soma {

void UIViewBase::InitView() {
    UIObject->SetActive(false);
}

void UIViewBase::UpdateView(const Any& uiData) {
    if (uiData)
        UIData = uiData;
}

void UIViewBase::ShowView(const Action<>& action) {
    // Without an object the action is not run either; the same holds for HideView.
    if (!UIObject)
        return;
    UIObject->SetActive(true);
    action();
}

void UIViewBase::HideView(const Action<>& action) {
    if (SceneObject* object = UIObject) {
        action();
        object->SetActive(false);
    }
}

void UIViewBase::FreezeView() {
    if (UIObject)
        UIObject->SetActive(false);
}

void UIViewBase::ReShowView() {
    if (UIObject)
        UIObject->SetActive(true);
}

void UIViewBase::Dispose() {
    UIData = {};
    if (UIObject)
        UIObject->Destroy();
    EndLife();
}

bool UIViewBase::Escape() {
    // The result tells the caller whether the view took the key.
    if (closesOnEscape)
        HideSelf();
    return closesOnEscape;
}

void UIViewBase::HideSelf(const Action<>& action) {
    // typeid gives the class of the actual view, not UIViewBase. The managers are asked by this
    // name, even where UIPrefabName is overridden.
    const std::string name = TypeName(typeid(*this));
    // A view that was shown in the world while the mode is 2D would not be found by the mode.
    if (VRUIManager* world = VRUIManager::Existing(); world && world->GetUIViewBase(name) == this)
        world->HideUIView(name, action);
    else
        UIMgr::Instance().HideUI(name, action);
}

SceneObject& UIViewBase::Child(std::string_view name) const {
    if (SceneObject* child = FindChild(name))
        return *child;
    ThrowMissing(fmt::format("\"{}\"", name));
}

void UIViewBase::SetText(std::string_view name, std::string text) const {
    Child<Text>(name).text = std::move(text);
}

void UIViewBase::ThrowMissing(std::string_view what) const {
    throw std::runtime_error(fmt::format("the template {} has no {}", UIPrefabName(), what));
}

} // namespace soma
