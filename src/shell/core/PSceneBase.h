#pragma once

#include <optional>
#include <string>
#include <vector>

#include "resources/loaders/IResLoad.h"
#include "shell/core/IProgressBar.h"
#include "shell/core/SceneBase.h"

namespace soma {

/// The base of every scene: it loads bundles behind the loading bar, and destroys on unloading what it created.
///
///     Routine OpenScene() override {
///         ActiveProgressBar(true);
///         co_await LoadBundles({"bundles/ui/common"});
///         ActiveOrbitCamera();
///         ActiveProgressBar(false);
///         ShowWindow("TopBar");
///     }
class PSceneBase : public SceneBase {
public:
    PSceneBase();

    void UnloadScene() override;
    void Dispose() override;

    void ActiveProgressBar(bool visible);
    /// At the end of the frame.
    static void DestroyObject(SceneObject* object);

    SceneObject& CreateNullObject(std::string name);
    template <class T>
    SceneObject& CreateNullObject(std::string name) {
        SceneObject& object = CreateNullObject(std::move(name));
        object.Add<T>();
        return object;
    }

    /// A copy of the template with the id `path`, or without a path a new object, carrying a component of that class.
    /// Null for an unknown class, an empty path and a template that is not there.
    SceneObject* CreateObject(const Class& type, const std::optional<std::string>& path = {});
    SceneObject* CreateObject(std::string_view typeName, const std::optional<std::string>& path = {});
    template <class T>
    SceneObject* CreateObject(const std::optional<std::string>& path = {}) {
        return CreateObject(ClassOf<T>(), path);
    }

protected:
    virtual void SetCamera(std::string_view) {}
    /// Activates the orbit camera and switches its lights on.
    static void ActiveOrbitCamera();

    Routine LoadBundles(std::vector<std::string> names);
    void UnloadBundles() { resLoad->RemoveAllAssetBundle(); }
    /// Lists the objects with that tag in `SceneObjctManager`.
    static void SetGameControllerObject(std::string_view tag);

    Handle<IResLoad> resLoad;
    /// Null when the build has no bar.
    Handle<IProgressBar> progressBar;
    /// Destroyed when the scene unloads.
    std::vector<Handle<SceneObject>> dynamicAddObject;
};

/// Deprecated: 已弃用，请使用PSceneBase. On unloading it also clears the UI, and its objects last to the end of the
/// frame.
class EyeSceneBase : public PSceneBase {
public:
    void UnloadScene() override;
};

} // namespace soma
