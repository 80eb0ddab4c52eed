/*
 * Turns a model's path record into scene objects. ReadPaths fills mPaths, Build makes the root and
 * reads the records, and CreateObjectController walks the part tree, adding an object with a
 * controller for each part. The objects go into mModelList, which UnloadModel destroys. Both loads
 * unload first; IELoadModel also confines the record's paths and loads the bundle over several
 * frames.
 */
#include "display/viewer/ShowModelLoader.h"

#include "display/viewer/ShowObjectController.h"
#include "engine/assets/Builtin.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "framework/services/SimpleContext.h"
#include "resources/files/IFileOperation.h"
#include "resources/loaders/IResLoad.h"

namespace soma {

bool ShowModelLoader::ReadPaths(const std::string& infoPath) {
    const auto paths = ModelDataHandle::GetData<ModelPathInfo>(infoPath);
    if (paths)
        mPaths = *paths;
    else
        Log::Error("模型数据错误！");
    return paths.has_value();
}

// The arguments are taken by value because the coroutine still uses them after it was suspended.
Task<bool> ShowModelLoader::IELoadModel(std::string infoPath, Action<float> progress, Action<> completed) {
    const double start = Clock::RealTime();
    UnloadModel();
    co_await NextFrame();
    if (!ReadPaths(infoPath))
        co_return false;
    // The fields are rewritten in place, so CurrentModelID must be set by now. A refused name
    // becomes empty, which GetData reads as no record.
    for (std::string* path : {&mPaths.ModelInfoPath, &mPaths.ModelDetailInfoPath, &mPaths.ModelSignInfoPath})
        *path = Within(ShowObjectData::CurrentModelID, *path);
    IResLoad& loader = *SimpleContext::Get<IResLoad>();
    const std::string bundle = strings::Lower(mPaths.ModelAssetPath);
    co_await loader.LoadAssetBundle(bundle, progress);
    // The awaited load hands back no result, so success is judged by whether the bundle yields its
    // templates.
    if (!loader.GetAllAssetObjects<Template>(bundle)) {
        Log::Error("模型无法打开：{}", bundle);
        co_return false;
    }
    Log::Info("{}", mPaths.ModelInfoPath);
    Build();
    Log::Info("模型加载耗时：{}", Clock::RealTime() - start);
    // The parts exist since Build, but completed and the result wait for half a second and two
    // frame ends.
    co_await Seconds(0.5f);
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    completed();
    co_return true;
}

std::string ShowModelLoader::Within(const std::string& folder, const std::string& name) {
    if (name.empty())
        return {};
    // The full path serves only the check; what is returned stays relative to the root.
    const std::string& root = SimpleContext::Get<IFileOperation>()->RootPath();
    const auto place = Files::Inside(paths::Join(root, folder), name);
    if (!place) {
        Log::Error("{}", place.error());
        return {};
    }
    return paths::Inside(folder, name).value_or("");
}

void ShowModelLoader::LoadModel(const std::string& infoPath) {
    UnloadModel();
    if (!ReadPaths(infoPath))
        return;
    Log::Info("{}", mPaths.ModelSignInfoPath);
    Build();
}

void ShowModelLoader::Build() {
    // The top record gets no object of its own: its children hang under this root. ReadModelData
    // empties the maps, so it must run before the parts register.
    mRootObject = CreateNullObject(mPaths.ModeRootName);
    mData.ReadModelDetailData(mPaths.ModelDetailInfoPath);
    if (const ModelData* model = mData.ReadModelData(mPaths.ModelInfoPath))
        for (const ModelData& part : model->ChildData)
            CreateObjectController(part, *mRootObject);
}

void ShowModelLoader::UnloadModel() {
    if (mModelList.empty())
        return;
    // The maps point into the part tree and go with it. The list is emptied before the first
    // object is destroyed, and a handle that is empty by its turn is passed over.
    mData.Clear();
    // At once, so that a model that is built in this frame finds its parts' names free.
    for (SceneObject* object : std::exchange(mModelList, {}))
        if (object)
            object->DestroyNow();
    Builtin::ReleaseUnused();
}

// The data must lie in the tree that mData owns, as its address is registered. The parent is set
// before SetLevel, which reads the parent view's level, and children come last, when this node's
// level is known. A node "A" with index "3" is named "A_3".
ShowObjectController& ShowModelLoader::CreateObjectController(const ModelData& data, SceneObject& parent) {
    auto& controller = LoadObject<ShowObjectController>(data.ID);
    SceneObject& node = controller.Owner();
    node.SetName(node.Name() + "_" + data.Index);
    node.SetParent(&parent);
    controller.OnInit(data);
    controller.SetLevel();
    mData.RegistModelData(data.ID, data);
    for (const ModelData& child : data.ChildData)
        CreateObjectController(child, node);
    return controller;
}

SceneObject& ShowModelLoader::LoadObject(const std::string& fileName) {
    SceneObject* copy = SimpleContext::Get<IResLoad>()->LoadGameObject(mPaths.ModelAssetPath + "/" + fileName);
    // The reference is to the scene object, not to the list entry, so it stays good when the list
    // grows.
    return copy ? *mModelList.emplace_back(copy) : CreateNullObject(fileName);
}

SceneObject& ShowModelLoader::CreateNullObject(std::string name) {
    return *mModelList.emplace_back(SceneObject::Create(std::move(name)));
}

void ShowModelLoader::AddModel(SceneObject& object) {
    if (std::ranges::find(mModelList, &object, &Handle<SceneObject>::Get) == mModelList.end())
        mModelList.emplace_back(object);
}

} // namespace soma
