/*
 * Loads a model folder into a tree of objects under Root and keeps it through freezing, unfreezing
 * and unloading. LoadAsynAllAssets sets the order: read the asset list, BeginLoading, one
 * AddInstance per template, FinishLoading, Publish. Derived classes override these steps and leave
 * the sequence alone. Results reach the viewer through the shared view model, and the camera
 * through its controller or a dispatched message.
 */
#include "anatomy/showers/ModelShowerBase.h"

#include "anatomy/operations/AnatomyModelController.h"
#include "camera/CameraCode.h"
#include "camera/ICameraController.h"
#include "engine/core/Clock.h"
#include "engine/physics/MeshCollider.h"
#include "framework/binding/ViewModelBinder.h"
#include "framework/bus/ManagerCenter.h"
#include "framework/bus/MessageData.h"
#include "framework/services/SimpleContext.h"

namespace soma::anatomy {

ModelShowerBase::ModelShowerBase()
    : mViewModel(ViewModelBinder::Add<AnatomyViewModel>()),
      mMarkPointCtrl(SimpleContext::Get<IMarkPointCtrl>()),
      mResLoad(SimpleContext::Get<IResLoad>()),
      mModelLoader(SimpleContext::Get<IModelLoader>()) {}

Task<std::shared_ptr<Asset>> ModelShowerBase::LoadAsset(std::string id) const {
    std::shared_ptr<Asset> loaded;
    // The callback writes into a local of this coroutine, which lives on while the load is
    // awaited. If no asset is delivered, the result stays null.
    co_await mResLoad->LoadAssetAsyn(std::move(id), {}, [&loaded](std::shared_ptr<Asset> asset) { loaded = asset; });
    co_return loaded;
}

Task<Result<>> ModelShowerBase::LoadAsynAllAssets() {
    const std::string folder = BundleInfo->BundlePath + '/';
    Log::Info("ModelAssets路径： {}ModelAssets", folder);
    const auto assets = std::dynamic_pointer_cast<ModelAssetsInfo>(co_await LoadAsset(folder + "ModelAssets"));
    // Fails before BeginLoading, so no Root exists and no derived class has begun to listen.
    if (!assets)
        co_return Fail("{}: the bundle has no {}ModelAssets", ModelPath, folder);
    BeginLoading(*assets);

    const double start = Clock::RealTime();
    Root = SceneObject::Create("Root");
    Root->KeepAcrossScenes();
    // Drawing the half-built model in every frame would take longer than building it.
    Root->SetLocalScale(0);
    for (const ModelAsset& asset : assets->ModelAssets) {
        Log::Info("模型路径：{}{}", folder, asset.Id);
        if (const auto source = std::dynamic_pointer_cast<Template>(co_await LoadAsset(folder + asset.Id)))
            co_await AddInstance(Instantiate(*source, Root));
        else
            Log::Error("{}: the part {}{} is missing", ModelPath, folder, asset.Id);
    }
    // Shown at full size before FinishLoading, whose overrides may aim the camera at the model.
    Root->SetLocalScale(1);
    Log::Info("模型创建时间：{}", Clock::RealTime() - start);

    co_await FinishLoading();
    Publish();
    co_return Result<>();
}

Routine ModelShowerBase::AddInstance(Handle<SceneObject> instance) {
    // One copy can hold several parts: three objects with a mesh collider give three AddPart
    // calls, and a copy without any gives none.
    for (MeshCollider* collider : instance->GetAllInChildren<MeshCollider>())
        AddPart(collider->Owner());
    co_return;
}

void ModelShowerBase::AddPart(SceneObject& part) {
    // An object with two mesh colliders comes here twice, and GetOrAdd still leaves it with one
    // controller.
    part.GetOrAdd<AnatomyModelController>();
}

void ModelShowerBase::Freeze() {
    if (Root)
        Root->SetActive(false);
    if (mMarkPointCtrl)
        mMarkPointCtrl->Clear();
}

void ModelShowerBase::UnFreeze() {
    if (Root)
        Root->SetActive(true);
}

void ModelShowerBase::Unload() {
    if (mMarkPointCtrl)
        mMarkPointCtrl->Clear();
    mModelLoader->Unload(BundleID);
    UnloadRoot();
}

void ModelShowerBase::UnloadRoot() {
    // Root is emptied before the object is destroyed, so a second call finds null and only logs.
    if (SceneObject* root = std::exchange(Root, nullptr)) {
        root->SetActive(false);
        root->Destroy();
    }
    Log::Info("{}卸载成功！", ModelIdentifier());
}

void ModelShowerBase::Publish() {
    mViewModel->CurrentAnatomyModelViews.Clear();
    mViewModel->EnableAnim.SetValue(false);
}

void ModelShowerBase::MoveCameraTo(const std::shared_ptr<CameraBasicData>& pose) const {
    if (pose)
        SimpleContext::Get<ICameraController>()->SetCameraData(*pose);
    else
        ManagerCenter::Dispatch(AreaCode::CAMERA, CameraEventCode::CAM_EXCUTE,
                                MessageData<Any, Any>{CameraPreset::RESET, Root});
}

void ModelShowerBase::PublishClick(SceneObject* object) const {
    // A click on nothing also clears the model info; for an object the info is left untouched
    // here.
    if (!object)
        mViewModel->ModelInfo.SetValue(nullptr);
    mViewModel->currentSelectObject.SetValue(object);
    mViewModel->ClickObject(object);
}

} // namespace soma::anatomy
