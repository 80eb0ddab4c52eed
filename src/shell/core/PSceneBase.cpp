/*
 * Gives scenes their shared tools: a loading bar, bundle loading and objects that go when the
 * scene does. Progress runs from the loader through `OnProgress` to the bar. Created objects are
 * noted in `dynamicAddObject`, which `UnloadScene` empties and destroys.
 */
#include "shell/core/PSceneBase.h"

#include "camera/CameraCode.h"
#include "framework/bus/ManagerCenter.h"
#include "framework/objects/SceneObjctManager.h"
#include "framework/services/SimpleContext.h"
#include "ui/UIEventCode.h"

namespace soma {
namespace {

// Compares the exact class: a component of a derived class does not count as carrying `type`.
bool Carries(const SceneObject& object, const Class& type) {
    const auto isOfType = [&](const Component* component) { return &component->GetClass() == &type; };
    return std::ranges::any_of(object.GetAll<Component>(), isOfType);
}

} // namespace

PSceneBase::PSceneBase() : resLoad(SimpleContext::Get<IResLoad>()), progressBar(SimpleContext::Get<IProgressBar>()) {
    // Subscribed once per scene object, since a scene is reused on later visits. `Dispose` ends it
    // by clearing `OnProgress`.
    if (progressBar)
        OnProgress.Add(progressBar.Get(), &IProgressBar::SetProgress);
}

void PSceneBase::UnloadScene() {
    SceneObjctManager::Instance().Clear();
    // The list is emptied before the loop, so code that runs during destruction cannot change what
    // is being walked. A handle is null if its object has already gone.
    for (const auto& object : std::exchange(dynamicAddObject, {}))
        if (object)
            object->DestroyNow();
    // Comes after the objects are destroyed, so that the assets only they held can be freed.
    SceneBase::UnloadScene();
    if (progressBar)
        progressBar->SetProgress(0);
}

void PSceneBase::Dispose() {
    SceneBase::Dispose();
    // Only forgets the handles; destroying the objects is the work of `UnloadScene`.
    dynamicAddObject.clear();
}

void PSceneBase::ActiveProgressBar(bool visible) {
    if (progressBar)
        visible ? progressBar->Show() : progressBar->Hide();
}

void PSceneBase::DestroyObject(SceneObject* object) {
    if (object)
        object->Destroy();
}

SceneObject& PSceneBase::CreateNullObject(std::string name) {
    return *dynamicAddObject.emplace_back(SceneObject::Create(std::move(name)));
}

SceneObject* PSceneBase::CreateObject(const Class& type, const std::optional<std::string>& path) {
    // An empty path is not the same as none: "" gives null, while `nullopt` makes a new object.
    if (path && path->empty())
        return nullptr;
    // Without a path, a class with the full name "soma.Foo" gives an object called "_GameObject
    // soma.Foo".
    SceneObject* object = path ? resLoad->LoadGameObject(*path) : &SceneObject::Create("_GameObject " + type.fullName);
    if (!object)
        return nullptr;
    dynamicAddObject.emplace_back(object);
    // A template may already bring the component; adding it again would give the object two.
    if (!Carries(*object, type))
        object->Add(type);
    return object;
}

SceneObject* PSceneBase::CreateObject(std::string_view typeName, const std::optional<std::string>& path) {
    const Class* type = Class::Find(typeName);
    return type ? CreateObject(*type, path) : nullptr;
}

void PSceneBase::ActiveOrbitCamera() {
    ManagerCenter::Dispatch(AreaCode::CAMERA, CameraEventCode::CAM_ACTIVE_CAMERA, CameraCode::ROTATE_CAMERA);
    ManagerCenter::Dispatch(AreaCode::CAMERA, CameraEventCode::CAM_LIGHT, true);
}

Routine PSceneBase::LoadBundles(std::vector<std::string> names) {
    // Handing over `OnProgress` is what moves the bar while the bundles load.
    co_await resLoad->LoadAssetBundles(std::move(names), OnProgress);
}

void PSceneBase::SetGameControllerObject(std::string_view tag) {
    GameUtil::GetObjectListByTag(tag);
}

void EyeSceneBase::UnloadScene() {
    ManagerCenter::Dispatch(AreaCode::UI, UIEventCode::UI_CLEAR);
    // Taking the list here leaves it empty for `PSceneBase::UnloadScene`, which would otherwise
    // destroy the same objects immediately instead of at the end of the frame.
    for (const auto& object : std::exchange(dynamicAddObject, {}))
        DestroyObject(object);
    PSceneBase::UnloadScene();
}

} // namespace soma
