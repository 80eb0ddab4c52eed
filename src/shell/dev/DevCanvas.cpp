/*
 * Sets the scaler to constant pixel size once, then rescales it every frame so that it follows the
 * size of the screen.
 */
#include "shell/dev/DevCanvas.h"

#include "engine/canvas/CanvasScaler.h"
#include "engine/scene/SceneObject.h"
#include "shell/installers/GameInstallBase.h"

namespace soma {

void DevCanvas::Created() {
    if (auto* scaler = Owner().Get<CanvasScaler>())
        scaler->SetMode(ScaleMode::ConstantPixelSize);
    Update();
}

void DevCanvas::Update() {
    GameInstallBase::ScaleToScreen(Owner().Get<CanvasScaler>());
}

} // namespace soma
