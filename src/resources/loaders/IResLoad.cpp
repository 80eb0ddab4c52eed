/*
 * Supplies the loader interface's shared defaults and the free functions that bring a scene in,
 * take it out or copy a template. A loader with a scene's template at hand can run `EnterScene`,
 * which holds activation back until loading is ready.
 */
#include "resources/loaders/IResLoad.h"

#include <stdexcept>

#include "engine/assets/SceneLoad.h"
#include "engine/core/Log.h"
#include "engine/core/Threads.h"

namespace soma {

Routine IResLoad::LoadSceneAsyn(std::string sceneName, Progress progress, Action<> done) {
    return LoadSceneAsyn(std::move(sceneName), SceneMode::Single, std::move(progress), std::move(done));
}

void IResLoad::UnloadScene(const std::string& sceneName) {
    LeaveScene(sceneName);
}

// Without a `co_` keyword this is no coroutine, so it throws at the call itself and not when the
// routine is awaited.
Routine IResLoad::LoadAssetAsyn(std::string, Progress, Action<std::shared_ptr<Asset>>) {
    throw std::logic_error(fmt::format("{} does not implement LoadAssetAsyn", TypeName(typeid(*this))));
}

SceneObject* IResLoad::LoadGameObject(const std::string& id, SceneObject* parent) {
    return InstantiateIfFound(LoadAsset<Template>(id), parent);
}

SceneObject* InstantiateIfFound(const std::shared_ptr<Template>& source, SceneObject* parent) {
    return source ? &Instantiate(*source, parent) : nullptr;
}

Routine EnterScene(std::shared_ptr<Template> scene, std::string name, SceneMode mode, Action<float> progress,
                   Action<> done) {
    constexpr float SettleSeconds = 0.1f;
    constexpr int SettleFrames = 4;
    // Lives until the routine ends, so it covers the settling frames as well as the early return.
    const LoadingScope loading;
    const auto load = SceneLoad::Begin(std::move(scene), mode);
    if (!load) {
        Log::Error("Not found the scene '{}'.", name);
        co_return;
    }
    // Held back so that the scene cannot enter before `progress(1)` has been raised.
    load->allowActivation = false;
    for (progress(load->Progress()); load->Progress() < SceneLoad::ReadyProgress; progress(load->Progress()))
        co_await NextFrame();
    progress(1);
    load->allowActivation = true;
    co_await UnscaledSeconds(SettleSeconds);
    for (int i = 0; i < SettleFrames; ++i)
        co_await EndOfFrame{};
    done();
}

void LeaveScene(const std::string& name) {
    // An empty name does nothing. The lambda copies `name`, since it runs after the caller's
    // string may be gone.
    if (!name.empty())
        World::AtEndOfFrame([name] { World::UnloadScene(name); });
}

} // namespace soma
