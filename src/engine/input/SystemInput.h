#pragma once

#include "engine/core/Math.h"

union SDL_Event;

namespace soma {

/// Posts an event of the window to `Input`, in our terms. Events that are no input are passed over.
void PostSystemInput(const SDL_Event& event, Size screen, float pixelsPerPoint);

} // namespace soma
