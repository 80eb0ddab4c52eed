#pragma once

#include "display/raycast/RayCast.h"
#include "engine/canvas/CanvasScaler.h"
#include "shell/installers/GameInstallBase.h"

namespace soma {

/// The installer of the anatomy and tool builds. It also scales the UI with the screen's height.
class AnatomyGameInstall : public GameInstallBase {
public:
    /// By default that of the canvas tagged "UICanvas".
    Handle<CanvasScaler> canvas;

    void Describe(Fields& fields) override;

protected:
    void Created() override;
    void Update() override;
    void InstallResLoad() override;

    virtual void RegistRayCast();

private:
    void ScaleCanvas();

    Handle<RayCast> mRayCast;
};

} // namespace soma
