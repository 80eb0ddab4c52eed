#include "ui/managers/UIMgr.h"

#include "ui/managers/UIManager.h"
#include "ui/managers/VRUIManager.h"

namespace soma {

void UIMgr::SetUIMode(UIModeType mode) {
    mMode = mode;
    // Creates the manager.
    UIMgrObj();
}

UIManagerBase& UIMgr::UIMgrObj() const {
    if (mMode == UIModeType::UI3D)
        return VRUIManager::Instance();
    return UIManager::Instance();
}

void UIMgr::ShowUI(const std::string& viewName, const Any& uiData, const Any& posData, const Action<>& onCompleted) {
    UIMgrObj().ShowUIView(viewName, uiData, posData, onCompleted);
}

void UIMgr::HideUI(const std::string& viewName, const Action<>& onCompleted) {
    UIMgrObj().HideUIView(viewName, onCompleted);
}

void UIMgr::Initialize3D(const std::string& uiPath) {
    VRUIManager::Instance().Initialize(uiPath);
}

void UIMgr::Show3DUI(const std::string& viewName, const Any& uiData, const Any& posData, const Action<>& onCompleted) {
    VRUIManager::Instance().ShowUIView(viewName, uiData, posData, onCompleted);
}

void UIMgr::Hide3DUI(const std::string& viewName, const Action<>& onCompleted) {
    VRUIManager::Instance().HideUIView(viewName, onCompleted);
}

void UIMgr::Update3DUI(const std::string& viewName, const Any& uiData) {
    VRUIManager::Instance().UpdateView(viewName, uiData);
}

void UIMgr::Clear() {
    UIMgrObj().Clear();
    VRUIManager::Instance().Clear();
}

void UIMgr::SetResolution(int width, int height) {
    UIManager::Instance().SetResolution(Vec2(width, height));
}

} // namespace soma
