/*
 * Shows and hides a view through the animation manager on its object, and moves views to named
 * places in the scene. ShowView and HideView share mIsWanted, so that a show whose action hides
 * the view again stops before it activates the object. Without an animation manager a show just
 * activates the object and a hide finishes at once.
 */
#include "ui/views/VRUIAnimBaseView.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/bus/ManagerCenter.h"
#include "framework/objects/SceneObjctManager.h"
#include "resources/files/FileUtil.h"
#include "resources/files/PathUtil.h"

namespace soma {

void VRUIAnimBaseView::InitView() {
    VRUIBaseView::InitView();
    if (!interfaceAnimMgr)
        interfaceAnimMgr = UIObject->Get<InterfaceAnimManager>();
}

void VRUIAnimBaseView::ShowView(const Action<>& action) {
    mIsWanted = true;
    VRUIBaseView::ShowView(action);
    // The action may have hidden it again.
    if (!mIsWanted || !UIObject)
        return;
    UIObject->SetActive(true);
    if (interfaceAnimMgr) {
        interfaceAnimMgr->UpdateAnimClips();
        interfaceAnimMgr->startAppear(false, action);
    }
}

void VRUIAnimBaseView::HideView(const Action<>& action) {
    mIsWanted = false;
    ManagerCenter::Dispatch(AreaCode::CAMERA, "CAM_RAY_ON_UI", false);
    // The base hide waits in this closure until the disappear animation has ended; without a
    // manager it runs right away.
    const Action<> finish(this, [this, action] { VRUIBaseView::HideView(action); });
    if (!interfaceAnimMgr)
        return finish();
    interfaceAnimMgr->startDisappear(false, finish);
    // If the start has set nothing in motion, no animation will end by itself, so the end is
    // forced here and finish still gets its call.
    if (!interfaceAnimMgr->IsRunning())
        interfaceAnimMgr->FinishDisappear();
}

void VRUIAnimBaseView::SetWindowPosition(std::string_view hrefName) {
    SceneObject* places = SceneObjctManager::Instance().GetObject("WindowsPosition");
    // Without the registered object, or a descendant of that name, the view keeps its pose.
    if (!places)
        return;
    const SceneObject* place = places->FindDescendant(hrefName);
    if (!place)
        return Log::Warning("未找到{}的位置对象", hrefName);
    UIObject->SetPosition(place->Position());
    UIObject->SetRotation(place->Rotation());
}

std::string VRUIAnimBaseView::GetDataAndSetPosition(const Any& data) {
    const std::string text = data.ToString();
    if (!text.contains(PositionSplitChar))
        return text;
    // "page#left" gives "page" as the data and "left" as the place. Text without the separator has
    // returned above, so parts[1] exists.
    const auto parts = strings::Split(text, PositionSplitChar);
    SetWindowPosition(parts[1]);
    return parts[0];
}

Result<std::string> VRUIAnimBaseView::ReadStreamingFile(const std::string& name) {
    if (const auto text = FileUtilExtensions::ReadFile(PathUtil::GetStreamingAssetsPath(), name))
        return *text;
    return Fail("cannot read {}", name);
}

} // namespace soma
