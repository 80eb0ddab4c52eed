#pragma once

#include "engine/scene/SceneObject.h"
#include "media/audio/AudioLoader.h"

namespace soma {

/// Shows `ResMgr` at work: reads its lists and plays a clip. The key A then adds a downloaded scene and Escape removes
/// it, through the loader in `AppFacade`.
class LoadExample : public Component {
public:
    /// Holds a scroll bar, and is shown while the lists load.
    Handle<SceneObject> ProgressObject;

    void OnProgress(float progress);

    void Describe(Fields& fields) override;

private:
    void FirstFrame() override;
    void Update() override;
    Routine Load();
    Routine PlayFirstClip();

    std::optional<AudioLoader> mClips;
};

/// Puts `ResMgr` into `AppFacade`, which no build's installer does.
class ResMgrProvider : public Component {
    void Created() override;
};

} // namespace soma
