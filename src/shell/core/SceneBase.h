#pragma once

#include "framework/core/IDisposable.h"
#include "shell/core/ISceneBase.h"

namespace soma {

class SceneBase : public Object, public ISceneBase, public virtual IDisposable {
public:
    void InitScene() override {}
    Routine OpenScene() override { co_await NextFrame(); }
    /// Reports progress 0 and frees the assets that nobody holds.
    void UnloadScene() override;
    void OnUpdate() override {}
    void Dispose() override;

    /// Moves on to another scene.
    virtual void LoadScene(std::string_view sceneID) { Controller->LoadScene(sceneID); }

protected:
    /// These act on `CoroutineManager`, so what they start outlasts the scene's unloading.
    static RoutineHandle StartCoroutine(Routine routine);
    static void StopCoroutine(RoutineHandle routine) { routine.Stop(); }
    /// Stops everybody's routines there, not only this scene's.
    static void StopAllCoroutines();
};

} // namespace soma
