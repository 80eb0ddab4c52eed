#pragma once

#include "engine/core/Action.h"
#include "engine/core/Math.h"

namespace soma {

/// What the application draws on, in pixels. It has a size also when there is no display.
class Screen {
public:
    static constexpr float UsualDpi = 96;

    static Size Extent();
    static int Width() { return Extent().x; }
    static int Height() { return Extent().y; }
    static float Dpi();
    /// Whether there is a GL context. It is current on the main thread, with the screen as framebuffer 0.
    static bool CanDraw();

    /// Raised at the start of a frame, when `Extent` is already the new size.
    static Action<>& OnResized();
    /// True in a frame that must draw although nothing has changed: the window is new, uncovered or resized.
    static bool NeedsRepaint();

private:
    friend class Application;

    static void Open(Size extent, float dpi, bool canDraw);
    static void BeginFrame(Size extent, bool exposed);
};

} // namespace soma
