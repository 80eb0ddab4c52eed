/*
 * Starts a routine that shares the SceneLoad with the caller, waits a frame and then loads the
 * scene once activation is allowed.
 */
#include "engine/assets/SceneLoad.h"

#include "engine/assets/Builtin.h"
#include "engine/core/Threads.h"

namespace soma {

std::shared_ptr<Template> FindBuiltinScene(std::string_view name) {
    return Builtin::Load<Template>(fmt::format("Scenes/{}", name));
}

std::shared_ptr<SceneLoad> SceneLoad::Begin(std::shared_ptr<Template> scene, SceneMode mode) {
    // No scene object can own the routine: the new scene may destroy them all.
    static const Object owner;
    if (!scene)
        return nullptr;
    auto load = std::make_shared<SceneLoad>();
    Routines::Start(owner, Run(load, std::move(scene), mode));
    return load;
}

Routine SceneLoad::Run(std::shared_ptr<SceneLoad> load, std::shared_ptr<Template> scene, SceneMode mode) {
    const LoadingScope busy;
    co_await NextFrame();
    load->mProgress = ReadyProgress;
    // A count of 1 means that only this routine still holds the load, so nobody is left to allow
    // activation.
    co_await Until{[&] { return load->allowActivation || load.use_count() == 1; }};
    // A dropped load with activation allowed still goes on.
    if (!load->allowActivation)
        co_return;
    World::LoadScene(*scene, mode);
    load->mProgress = 1;
}

} // namespace soma
