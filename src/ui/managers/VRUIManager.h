#pragma once

#include "framework/singletons/MonoSingleton.h"
#include "ui/managers/UIManagerBase.h"

namespace soma {

/// The windows that stand in the scene. It has no layers, popups or freezing, and never shows a `NoNeedBack` view.
class VRUIManager : public MonoSingleton<VRUIManager, UIManagerBase> {
public:
    /// `posData` may be a scene object, whose position and rotation the view takes, or a `Vec3`.
    void ShowUIView(const std::string& viewName, const Any& uiData = {}, const Any& posData = {},
                    const Action<>& onCompleted = {}) override;
    void HideUIView(const std::string& viewName, const Action<>& onCompleted = {}) override;
    template <class T>
    void HideUIView(const Action<>& onCompleted = {}) {
        HideUIView(ClassOf<T>().name, onCompleted);
    }

private:
    Handle<ViewEntry> Create(const std::string& viewName);
    void ShowNeedBack(Handle<ViewEntry> entry, Action<> onCompleted);
    void HideNormal(ViewEntry& entry, Action<> onCompleted);
    void HideNeedBack(Action<> onCompleted);
};

} // namespace soma
