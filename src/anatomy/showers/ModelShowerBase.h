#pragma once

#include "anatomy/AnatomyViewModel.h"
#include "anatomy/loading/IModelLoader.h"
#include "anatomy/marks/IMarkPointCtrl.h"
#include "resources/loaders/IResLoad.h"
#include "resources/tables/MarkStyleData.h"
#include "resources/tables/ModelAssetsInfo.h"
#include "resources/tables/ModelRealtaionInfo.h"
#include "resources/tables/TreeMenuData.h"

namespace soma::anatomy {

/// One model folder on the manager's stack: its record, its tables and its objects. By itself it shows parts that
/// cannot be selected; each display kind has a derived class.
class ModelShowerBase : public Object, public virtual IDisposable {
public:
    ModelShowerBase();

    /// Both are the path that the folder was loaded by.
    std::string BundleID;
    std::string ModelPath;
    /// For a sub-model its id up to "child", else its own id.
    std::string parentBundlID;
    soma::ModelType modelType = soma::ModelType::ANATOMY;
    std::shared_ptr<BundleInfoData> BundleInfo;
    std::shared_ptr<soma::ModelInfomation> ModelInfomation;
    /// Above all parts. A scene model has none.
    Handle<SceneObject> Root;

    // A table that the folder lacks is null.
    std::shared_ptr<soma::ModelHotPointList> ModelHotPointList;
    std::shared_ptr<soma::ModelRealtaionInfoList> ModelRealtaionInfoList;
    std::shared_ptr<soma::ModelExtensionInfoList> ModelExtensionInfoList;
    std::shared_ptr<soma::ModelExtensionInfoList> ModelLinkInfoList;
    std::shared_ptr<anatomy::TreeMenuDataList> TreeMenuDataList;
    std::shared_ptr<MarkStyleDataList> markStyleDataList;

    const std::string& ModelIdentifier() const { return BundleInfo->ModelIdentifier; }
    /// As the record spells it.
    const std::string& ModelType() const { return BundleInfo->Type; }

    /// Whether its kind has parts that can be hidden, X-rayed and pulled apart.
    bool HasPartOperations() const {
        using enum soma::ModelType;
        return modelType == ANATOMY || modelType == ANIMATION || modelType == SINGLE_ANATOMY;
    }

    virtual void Load(const std::string&) {}
    /// Builds the objects from the folder's bundle, which is loaded. A part that is missing is logged and left out.
    virtual Task<Result<>> LoadAsynAllAssets();
    /// Another model comes on top, and goes again.
    virtual void Freeze();
    virtual void UnFreeze();
    /// Lets go of the objects and of the folder.
    virtual void Unload();
    /// Lets go of the objects alone: the bundle stays loaded.
    virtual void UnloadRoot();
    void Dispose() override { Unload(); }
    /// Puts this model's views into the view model.
    virtual void Publish();
    /// Every frame, for the model on top.
    virtual void Update() {}
    virtual void ResetCamera() {}

protected:
    // The steps of `LoadAsynAllAssets`, in order.
    virtual void BeginLoading(const ModelAssetsInfo&) {}
    /// A copy of one template, under `Root`.
    virtual Routine AddInstance(Handle<SceneObject> instance);
    /// An object of that copy that has a mesh collider.
    virtual void AddPart(SceneObject& part);
    virtual Routine FinishLoading() { co_return; }

    /// Null when there is none of that id.
    Task<std::shared_ptr<Asset>> LoadAsset(std::string id) const;
    /// Sends the camera to `pose`, or without one asks it to reset itself on `Root`.
    void MoveCameraTo(const std::shared_ptr<CameraBasicData>& pose) const;
    /// Tells the viewer that a click on `object`, or on nothing, has been handled.
    void PublishClick(SceneObject* object) const;

    Handle<AnatomyViewModel> mViewModel;
    /// Null in a scene that has no markers.
    Handle<IMarkPointCtrl> mMarkPointCtrl;
    Handle<IResLoad> mResLoad;

private:
    Handle<IModelLoader> mModelLoader;
};

} // namespace soma::anatomy
