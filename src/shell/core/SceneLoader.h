#pragma once

#include "engine/assets/Bundle.h"
#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "framework/core/IDisposable.h"

namespace soma {

using SceneLoadProgress = Action<float>;
using SceneLoadCompleted = Action<>;

/// Replaces the world's objects by an engine scene from a bundle, or else from the built-in folder.
class SceneLoader : public Object, public virtual IDisposable {
public:
    explicit SceneLoader(std::shared_ptr<Bundle> bundle) : mBundle(std::move(bundle)) {}

    const std::shared_ptr<Bundle>& AssetBundle() const { return mBundle; }
    /// `completed` runs just before the scene enters. An unknown name is logged and raises nothing.
    Routine LoadScene(std::string sceneName, SceneLoadProgress progress, SceneLoadCompleted completed);
    void Dispose() override {}

private:
    std::shared_ptr<Bundle> mBundle;
};

} // namespace soma
