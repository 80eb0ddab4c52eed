/*
 * Measures and draws the frame rate while `IsShowFPS` is on.
 */
#include "framework/overlays/FPSCalc.h"

#include "engine/canvas/immediate/Gui.h"
#include "engine/core/Fields.h"
#include "engine/core/Strings.h"

namespace soma {

void FPSCalc::Describe(Fields& fields) {
    fields.Add("IsShowFPS", IsShowFPS);
    fields.Add("updateInterval", updateInterval);
}

void FPSCalc::Update() {
    if (!IsShowFPS)
        return;
    // The label is drawn on every update, but its number changes only once `updateInterval` has
    // passed, which keeps it readable.
    mFrameRate.Count(updateInterval);
    GuiStyle style;
    style.color = ColorOf(mFrameRate.Rate());
    Gui::Label(strings::Fixed(mFrameRate.Rate(), 1), style);
}

} // namespace soma
