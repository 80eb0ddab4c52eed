#pragma once

#include "engine/canvas/CanvasScaler.h"
#include "engine/scene/Component.h"
#include "ui/input/ITouchEvent.h"

namespace soma {

/// Fills the service locator when it is created, in the order of its steps below, and ticks the input services. It
/// also scales the UI canvas with the screen.
class GameInstallBase : public Component {
public:
    static constexpr std::string_view AUDIO_ROOT_PATH = "Audios/Bundles/";

    /// By default that of the canvas tagged "UICanvas".
    Handle<CanvasScaler> canvas;

    /// Pixels to a unit of the windows on a screen of that size. They follow the screen's height, and upright its
    /// width too, so that the model keeps most of a narrow screen; but text of 24 units is never under 14 pixels.
    static float CanvasScale(Vec2 screen);
    /// Gives the canvas the scale of the screen it is on now; null does nothing.
    static void ScaleToScreen(CanvasScaler* scaler);

    void Describe(Fields& fields) override;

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
