/*
 * Supplies the default unloading and disposal of scenes, and runs their routines on the shared
 * `CoroutineManager`.
 */
#include "shell/core/SceneBase.h"

#include "engine/core/Log.h"
#include "framework/singletons/CoroutineManager.h"
#include "framework/util/Util.h"

namespace soma {

void SceneBase::UnloadScene() {
    OnProgress(0);
    Util::ClearMemory();
}

void SceneBase::Dispose() {
    // `typeid` on the object gives its actual class, so the line names the concrete scene.
    Log::Info("{}被销毁！！", TypeName(typeid(*this)));
    OnProgress.Clear();
}

RoutineHandle SceneBase::StartCoroutine(Routine routine) {
    return CoroutineManager::Instance().Start(std::move(routine));
}

void SceneBase::StopAllCoroutines() {
    // Without a manager there is nothing to stop.
    if (CoroutineManager* host = CoroutineManager::Existing())
        host->StopRoutines();
}

} // namespace soma
