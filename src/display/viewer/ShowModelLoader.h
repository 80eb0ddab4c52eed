#pragma once

#include "display/viewer/ModelDataHandle.h"
#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "engine/scene/SceneObject.h"

namespace soma {

class ShowObjectController;

/// Builds one scene object for each node of a model's part tree, and keeps them until the next load.
class ShowModelLoader : public Object {
public:
    /// `data` outlives the loader.
    explicit ShowModelLoader(ModelDataHandle& data) : mData(data) {}

    /// The model is `ShowObjectData::CurrentModelID`. False after a bad path record or a bundle that could not be
    /// loaded: that is logged as an error, nothing is built and `completed` is not raised.
    Task<bool> IELoadModel(std::string infoPath, Action<float> progress, Action<> completed);
    /// At once. The record's paths are taken as they are, and the bundle must be loaded.
    void LoadModel(const std::string& infoPath);
    void UnloadModel();

    SceneObject* RootObject() const { return mRootObject; }
    const std::string& ModelSignInfoPath() const { return mPaths.ModelSignInfoPath; }
    /// Where a name from the model's files lies in `folder`, both from the root of the file service; empty, after a
    /// logged line, for a name that would lead out of it, by its text or through a link.
    static std::string Within(const std::string& folder, const std::string& name);

    ShowObjectController& CreateObjectController(const ModelData& data, SceneObject& parent);
    SceneObject& CreateNullObject(std::string name);
    void AddModel(SceneObject& object);

    /// A copy of the model's template of that name, or else an empty object, with a new `T` on it.
    template <class T>
    T& LoadObject(const std::string& fileName) {
        return LoadObject(fileName).Add<T>();
    }
    /// The same for a record and all below it, neither renamed nor parented.
    template <class T>
    void CreateObject(const ModelData& data) {
        LoadObject<T>(data.ID);
        mData.RegistModelData(data.ID, data);
        for (const ModelData& child : data.ChildData)
            CreateObject<T>(child);
    }

private:
    bool ReadPaths(const std::string& infoPath);
    void Build();
    SceneObject& LoadObject(const std::string& fileName);

    ModelDataHandle& mData;
    ModelPathInfo mPaths;
    Handle<SceneObject> mRootObject;
    std::vector<Handle<SceneObject>> mModelList;
};

} // namespace soma
