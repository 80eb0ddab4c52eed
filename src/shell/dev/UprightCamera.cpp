/*
 * Swaps the camera between two layouts, using mWide as both backup and state: it has a value
 * exactly while the upright layout is applied. Update therefore writes to the camera only when the
 * layout changes.
 */
#include "shell/dev/UprightCamera.h"

#include "engine/app/Screen.h"
#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "shell/installers/GameInstallBase.h"

namespace soma {

void UprightCamera::Describe(Fields& fields) {
    fields.Add("upright-position", position);
    fields.Add("upright-viewport-min", viewportMin);
    fields.Add("upright-viewport-max", viewportMax);
    fields.Add("upright-below", below);
}

void UprightCamera::Update() {
    auto* camera = Owner().Get<Camera>();
    const Vec2 screen(Screen::Extent());
    // With `below` at 900, a wide screen of 1200 pixels at canvas scale 1.5 spans 800 units and
    // counts as upright.
    const bool upright = screen.y > screen.x || (below && screen.x / GameInstallBase::CanvasScale(screen) < *below);
    if (!camera || upright == mWide.has_value())
        return;
    if (!upright) {
        const Wide wide = *std::exchange(mWide, std::nullopt);
        Owner().SetLocalPosition(wide.position);
        camera->viewport = wide.viewport;
        return;
    }
    // Saved before anything is overwritten; fields left unset keep the scene's values.
    mWide = Wide{Owner().LocalPosition(), camera->viewport};
    Owner().SetLocalPosition(position.value_or(mWide->position));
    camera->viewport = {viewportMin.value_or(camera->viewport.min), viewportMax.value_or(camera->viewport.max)};
}

} // namespace soma
