/*
 * Ties a model's parts to the pointer, the menus and the camera. BeginLoading works out the first
 * camera pose and starts listening; from then on clicks, menu choices and messages reach the
 * handlers here until Freeze or UnloadRoot stops them. A click first changes the selection in
 * anatomyOperation and is then published through the view model, while ClickedObject keeps the
 * tree menu in step. Dragging adds one piece of state, the camera lock, which a press takes and
 * the last lifted pointer gives back.
 */
#include "anatomy/showers/AnatomyModelShower.h"

#include "anatomy/operations/AnatomyModelController.h"
#include "anatomy/operations/PartViews.h"
#include "camera/CameraCode.h"
#include "camera/CameraManage.h"
#include "camera/ICameraController.h"
#include "display/raycast/RayCast.h"
#include "engine/input/Pointers.h"
#include "engine/render/Camera.h"
#include "framework/bus/ManagerCenter.h"
#include "framework/services/SimpleContext.h"
#include "ui/input/ITouchEvent.h"

namespace soma::anatomy {

AnatomyModelShowerBase::AnatomyModelShowerBase() : mMessenger(SimpleContext::Get<IMessenger>()) {}

void AnatomyModelShowerBase::Freeze() {
    ModelShowerBase::Freeze();
    SetListening(false);
    anatomyOperation.ForgetCommands();
    // The switches are turned off while it does not listen.
    anatomyOperation.SetAnatomyEnable(false);
    anatomyOperation.SetDragEnable(false);
}

void AnatomyModelShowerBase::UnFreeze() {
    ModelShowerBase::UnFreeze();
    SetListening(true);
    Publish();
}

void AnatomyModelShowerBase::UnloadRoot() {
    ModelShowerBase::UnloadRoot();
    SetListening(false);
    anatomyOperation.Clear();
    anatomyOperation.Dispose();
}

void AnatomyModelShowerBase::Publish() {
    mViewModel->CurrentAnatomyModelViews.SetValue(std::make_shared<PartList>(anatomyOperation.AllViews()));
    // Off for models without clips; AnimationModelShower switches it on again after this has run.
    mViewModel->EnableAnim.SetValue(false);
}

void AnatomyModelShowerBase::SetListening(bool listening) {
    if (listening)
        anatomyOperation.AddListener();
    else
        anatomyOperation.RemoveListener();
    mMessenger->SetListener(listening, AnatomyMessageType::RESET, this, &AnatomyModelShowerBase::Reset);
}

void AnatomyModelShowerBase::BeginLoading(const ModelAssetsInfo& assets) {
    const Camera* camera = CameraManage::Instance().CurrentCamera();
    initCameraData = std::make_shared<CameraBasicData>();
    initCameraData->InitAngle = assets.InitAngle;
    initCameraData->Position = assets.Position;
    // The step back is divided by the aspect, so narrow screens stand further off: with 1.5, an
    // aspect of 2 adds 0.75 and one of 0.5 adds 3. Without a camera the aspect counts as 1.
    initCameraData->InitDis = assets.InitDis + FitDistance() / (camera ? camera->Aspect() : 1);
    initCameraData->ClearOfPanels = true;
    Log::Info("最佳距离{}", initCameraData->InitDis);
    mViewModel->CurrentCameraBasicData.SetValue(initCameraData);
    // Only now, since a RESET needs the pose that was filled in above.
    SetListening(true);
}

void AnatomyModelShower::Freeze() {
    AnatomyModelShowerBase::Freeze();
    Log::Info("解剖模型----冻结！");
}

void AnatomyModelShower::UnFreeze() {
    AnatomyModelShowerBase::UnFreeze();
    Log::Info("解剖模型----解冻！");
}

void AnatomyModelShower::SetListening(bool listening) {
    AnatomyModelShowerBase::SetListening(listening);
    // The release that would unlock the camera is no longer heard after this, so a lock still held
    // is given back here.
    if (!listening)
        UnlockCamera();

    const auto answer = [&](auto& event, auto method) {
        // Removed in both cases, so that switching listening on twice does not register a handler
        // twice.
        event.Remove(this, method);
        if (listening)
            event.Add(this, method);
    };
    answer(anatomyOperation.HideOhterEvent, &AnatomyModelShower::Forcus);
    answer(mViewModel->SelectModelEvent, &AnatomyModelShower::ClickObject);
    answer(mViewModel->ClickedBtnState, &AnatomyModelShower::PickFromMenu);
    if (auto* rayCast = SimpleContext::Get<RayCast>()) {
        // ClickedObject reads the selection that ClickObject changes, so it has to come second.
        answer(rayCast->ClickEvent, &AnatomyModelShower::ClickObject);
        answer(rayCast->ClickEvent, &AnatomyModelShower::ClickedObject);
        answer(rayCast->ClickDownEvent, &AnatomyModelShower::LockCameraForDrag);
        answer(rayCast->ClickUpEvent, &AnatomyModelShower::PointerLifted);
    }
    // The caster of the authoring builds keeps a release to itself while Ctrl is held.
    if (auto* touch = SimpleContext::Get<ITouchEvent>())
        answer(touch->TouchReleaseAction, &AnatomyModelShower::PointerLifted);
    // A finger that the system takes away is released nowhere.
    answer(Pointers::OnCancelled(), &AnatomyModelShower::PointerLifted);
    mMessenger->SetListener(listening, AnatomyMessageType::FORCUS, this, &AnatomyModelShower::Forcus);
    mMessenger->SetListener(listening, AnatomyMessageType::DRAG_MOVE, this, &AnatomyModelShower::DragModeChanged);
}

void AnatomyModelShower::AddPart(SceneObject& part) {
    AddLitView(part);
    MakeDraggable(part);
}

Routine AnatomyModelShower::FinishLoading() {
    // While the AR view is open the camera is left as it is.
    if (!mViewModel->OpenAR.Value())
        ResetCamera();
    co_return;
}

void AnatomyModelShower::AddLitView(SceneObject& part) {
    const auto view = std::make_shared<AnatomyModelView>(part);
    if (const auto* light = part.Get<AnatomyModelLight>())
        view->AddOtherLight(*light);
    // The object's name is the key: the click handlers find the view again by the name of the
    // object that was hit.
    anatomyOperation.AddView(part.Name(), view);
}

void AnatomyModelShower::MakeDraggable(SceneObject& part) {
    part.GetOrAdd<AnatomyModelController>().AnatomyOperation = anatomyOperation;
}

void AnatomyModelShower::Forcus() {
    // A hidden part has no size to fit, so the whole model is the target then.
    IAnatomyModelView* clicked = anatomyOperation.CurrentClickView;
    if (clicked && anatomyOperation.IsHidden(*clicked))
        clicked = nullptr;
    // Before loading and after unloading there is neither a part nor a Root, and the camera stays
    // put.
    if (SceneObject* target = clicked ? clicked->Trans() : Root.Get())
        SimpleContext::Get<ICameraController>()->MoveToTarget(target);
}

void AnatomyModelShower::ClickObject(SceneObject* object) {
    anatomyOperation.Select(object ? object->Name() : "");
    // A part deselected from several leaves the viewer on the part that is current now.
    const IAnatomyModelView* clicked = object ? anatomyOperation.GetView(object->Name()) : nullptr;
    // With A and B selected, a second click on B may leave A current; the viewer is then told of
    // A. An object without a view is published as it is, and so is B when keepsDeselectedPart is
    // set.
    if (const IAnatomyModelView* current = anatomyOperation.CurrentClickView;
        clicked && current && current != clicked && !mViewModel->keepsDeselectedPart)
        object = current->Trans();
    PublishClick(object);
}

void AnatomyModelShower::PickFromMenu(const Any& picked, bool selected) {
    // Switching an entry off passes null, which clears the whole selection and not just that part.
    // A value that holds no object is ignored.
    if (auto* object = picked.Get<SceneObject>())
        ClickObject(selected ? object : nullptr);
}

void AnatomyModelShower::ClickedObject(SceneObject* object) {
    // ClickedObjState is a callback that may be unset, so it is tested before the calls below.
    if (!mViewModel->MenuListActive.Value() || !mViewModel->ClickedObjState)
        return;
    if (!object) {
        // The object clicked before is reported as deselected first, because the next line forgets
        // it.
        mViewModel->ClickedObjState(mViewModel->currentClickObject.Value(), false);
        mViewModel->currentClickObject.SetValue(nullptr);
        return;
    }
    Log::Info("点击:{}", object->Name());
    // Null without a marker controller, and also when the controller does not implement
    // IMarkSelection; the uses below therefore test it.
    auto* marks = dynamic_cast<IMarkSelection*>(mMarkPointCtrl.Get());
    // A mark of this type ends the handling here: neither the menu nor currentClickObject changes.
    if (marks && marks->GetMarkType(object->Name()) == "HT")
        return Log::Info("热点：{}", object->Name());
    IAnatomyModelView* view = anatomyOperation.GetView(object->Name());
    if (!view)
        return SyncMarkClick(*object, marks);

    mViewModel->ClickedObjState(object, anatomyOperation.IsSelected(*view));
    if (marks)
        marks->ClearMarkEffect();
    mViewModel->currentClickObject.SetValue(object);
}

// Handles a clicked object that has no part view. Unless marks are showing, it is simply reported
// as selected. Otherwise the part clicked last loses its highlight and is forgotten, and the menu
// gets the state that the marks hold for this object.
void AnatomyModelShower::SyncMarkClick(SceneObject& object, const IMarkSelection* marks) {
    if (!marks || !marks->PointShow())
        return mViewModel->ClickedObjState(object, true);
    const SceneObject* last = mViewModel->currentClickObject.Value();
    if (IAnatomyModelView* part = last ? anatomyOperation.GetView(last->Name()) : nullptr) {
        part->SetNoHighlight();
        mViewModel->currentClickObject.SetValue(nullptr);
    }
    const bool isSelected = marks->GetMarkState(object.Name());
    Log::Info("标识点：{}", ToText(isSelected));
    mViewModel->ClickedObjState(object, isSelected);
}

void AnatomyModelShower::LockCameraForDrag() {
    if (!anatomyOperation.EnableDrag())
        return;
    // Records that the lock is this shower's own, so that UnlockCamera never releases one that it
    // did not take.
    mHasLockedCamera = true;
    ManagerCenter::Dispatch(AreaCode::CAMERA, CameraEventCode::CAM_LOCK);
}

void AnatomyModelShower::PointerLifted() {
    if (std::ranges::none_of(Pointers::All(), &Pointer::held))
        UnlockCamera();
}

void AnatomyModelShower::UnlockCamera() {
    // One lift can arrive by several events, from the caster and from the touch service. Clearing
    // the flag while reading it makes the first send CAM_UNLOCK and the rest do nothing.
    if (std::exchange(mHasLockedCamera, false))
        ManagerCenter::Dispatch(AreaCode::CAMERA, CameraEventCode::CAM_UNLOCK);
}

void AnatomyModelShower::DragModeChanged(bool enabled) {
    // Drag mode can end while a finger is still down, so the lock goes at once. Switching it on
    // locks nothing; the next press does.
    if (!enabled)
        UnlockCamera();
}

} // namespace soma::anatomy
