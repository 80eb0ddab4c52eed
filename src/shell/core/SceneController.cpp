/*
 * Makes scenes by id, keeps them for later visits and switches between them. Requests come by
 * direct call or as messages through `Excute`. A switch stops the running routines, unloads the
 * old scene, then initialises and opens the new one.
 */
#include "shell/core/SceneController.h"

#include "engine/core/Log.h"
#include "framework/services/ReflectUtil.h"

namespace soma {

void SceneModuleManager::OnCreate() {
    SceneController::Instance().OnInit();
}

void SceneController::Excute(std::string_view eventCode, const Any& message) {
    if (eventCode == SceneCode::SCENE_RELOAD) {
        // Unloads and reopens the same scene object. Before a first scene there is none, and the
        // request ends in the logged error.
        LoadScene(mCurrentScene);
    } else if (eventCode == SceneCode::SCENE_LOAD) {
        // The message must hold a `std::string`; an id in another type, such as a `string_view`,
        // only brings the warning.
        if (const auto* id = message.As<std::string>())
            LoadScene(*id);
        else
            Log::Warning("SCENE_LOAD:参数类型错误！");
    }
}

ISceneBase* SceneController::GetScene(std::string_view sceneID) {
    if (const auto found = std::ranges::find(mScenes, sceneID, &Visited::id); found != mScenes.end())
        return found->scene.get();
    auto scene = ReflectUtil::Create<ISceneBase>(ClassKind::Scene, sceneID);
    if (!scene)
        return nullptr;
    // Set before the scene is handed out, since its own `LoadScene` goes through this handle.
    scene->Controller = this;
    return mScenes.emplace_back(std::string(sceneID), std::move(scene)).scene.get();
}

void SceneController::LoadScene(ISceneBase* scene) {
    if (!scene)
        return Log::Error("未获取到该场景！！！");
    // Ends the old scene's `OpenScene`, so it cannot go on after its scene is unloaded.
    StopRoutines();
    if (mCurrentScene)
        mCurrentScene->UnloadScene();
    // It is current before its own code runs, which may already move on to another scene.
    mCurrentScene = scene;
    scene->InitScene();
    // If `InitScene` moved on to another scene, that one is already current and opening, and this
    // one must not be started as well.
    if (mCurrentScene == scene)
        Start(scene->OpenScene());
}

void SceneController::UnLoadScene() {
    StopRoutines();
    // By index: a scene that unloads may ask for a new one.
    for (std::size_t index = 0, count = mScenes.size(); index < count; ++index)
        mScenes[index].scene->UnloadScene();
}

void SceneController::Update() {
    // There is no current scene until the first load.
    if (mCurrentScene)
        mCurrentScene->OnUpdate();
}

void SceneController::Disabled() {
    UnBind();
    Dispose();
}

} // namespace soma
