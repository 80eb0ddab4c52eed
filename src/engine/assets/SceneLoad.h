#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace soma {

/// The built-in scene "Scenes/<name>", or null. `World::LoadScene` loads it at once.
std::shared_ptr<Template> FindBuiltinScene(std::string_view name);

/// A scene that enters the world in a later frame, whether or not whoever asked for it is still there.
class SceneLoad {
public:
    /// Where the progress rests until activation is allowed.
    static constexpr float ReadyProgress = 0.9f;

    /// Null for a null scene. Nothing happens before the next frame, so activation can still be held back.
    static std::shared_ptr<SceneLoad> Begin(std::shared_ptr<Template> scene, SceneMode mode = SceneMode::Single);

    /// A load that is dropped while this is off is given up.
    bool allowActivation = true;

    float Progress() const { return mProgress; }
    bool IsDone() const { return mProgress == 1; }

private:
    static Routine Run(std::shared_ptr<SceneLoad> load, std::shared_ptr<Template> scene, SceneMode mode);

    float mProgress = 0;
};

} // namespace soma
