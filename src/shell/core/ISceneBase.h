#pragma once

#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "shell/core/ISceneController.h"

namespace soma {

/// A scene of the program. It is made on its first visit and reused on every later one.
class ISceneBase {
public:
    virtual ~ISceneBase() = default;

    /// Set by the switcher that made the scene.
    Handle<ISceneController> Controller;
    /// Takes the progress of the scene's loading, 0 to 1.
    Action<float> OnProgress;

    virtual void InitScene() = 0;
    /// Stopped when the scene is unloaded. One that loads another scene itself runs on to its next `co_await`.
    virtual Routine OpenScene() = 0;
    virtual void UnloadScene() = 0;
    /// Every frame while it is current, from the moment its load begins.
    virtual void OnUpdate() = 0;
};

} // namespace soma
