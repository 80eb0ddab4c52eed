/*
 * Holds one shared record of the drawing surface: Open fills it, BeginFrame updates it once a
 * frame and tells listeners of a new size, and the getters read it.
 */
#include "engine/app/Screen.h"

#include <utility>

#include "engine/core/Log.h"

namespace soma {
namespace {

struct State {
    Size extent{1280, 720};
    float dpi = Screen::UsualDpi;
    bool canDraw = false;
    bool needsRepaint = true;
    Action<> resized;
} screen;

} // namespace

Size Screen::Extent() {
    return screen.extent;
}

float Screen::Dpi() {
    return screen.dpi;
}

bool Screen::CanDraw() {
    return screen.canDraw;
}

Action<>& Screen::OnResized() {
    return screen.resized;
}

bool Screen::NeedsRepaint() {
    return screen.needsRepaint;
}

void Screen::Open(Size extent, float dpi, bool canDraw) {
    // Replaces the whole record, so needsRepaint is true again and handlers added to resized
    // earlier are dropped.
    screen = {extent, dpi, canDraw};
}

void Screen::BeginFrame(Size extent, bool exposed) {
    // The new size is stored before the handlers run, so they already read it through Extent.
    const bool resized = std::exchange(screen.extent, extent) != extent;
    screen.needsRepaint = exposed || resized;
    if (resized)
        Guarded(screen.resized);
}

} // namespace soma
