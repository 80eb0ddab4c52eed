#pragma once

#include "engine/scene/Component.h"
#include "ui/input/ITouchEvent.h"

namespace soma {

/// Fills the service locator when it is created, in the order of its steps below, and ticks the input services.
class GameInstallBase : public Component {
public:
    static constexpr std::string_view AUDIO_ROOT_PATH = "Audios/Bundles/";

protected:
    /// An override calls these first.
    void Created() override;
    void Update() override;

    virtual void InstallTouchEvent();
    virtual void InstallFileOperation();
    /// Before the UI, whose managers take the loader when they are created.
    virtual void InstallResLoad();
    virtual void InstallUIManager();
    virtual void InstallProgressBar();
    virtual void InstallCameraManager();

    Handle<ITouchEvent> touchEvent;
};

} // namespace soma
