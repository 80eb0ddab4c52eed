/*
 * Takes the named scene from the bundle if there is one that has it, or else from the built-in
 * scenes, and reports the loading progress once a frame.
 */
#include "shell/core/SceneLoader.h"

#include "engine/assets/SceneLoad.h"
#include "engine/core/Log.h"

namespace soma {

Routine SceneLoader::LoadScene(std::string sceneName, SceneLoadProgress progress, SceneLoadCompleted completed) {
    const auto bundled = mBundle ? mBundle->LoadNamed<Template>(sceneName) : nullptr;
    const auto load = SceneLoad::Begin(bundled ? bundled : FindBuiltinScene(sceneName));
    if (!load) {
        Log::Error("There is no scene \"{}\"", sceneName);
        co_return;
    }
    load->allowActivation = false;
    while (load->Progress() < SceneLoad::ReadyProgress) {
        co_await EndOfFrame{};
        progress(load->Progress());
    }
    // The loop stops at `ReadyProgress` and is skipped for a load that is ready at once, so the
    // full value is sent here.
    progress(1);
    completed();
    load->allowActivation = true;
}

} // namespace soma
