#pragma once

namespace soma {

/// The share of the screen's half-width and half-height, about its centre, that no panel covers, less a margin: a
/// model that fits the whole screen fits that box once the camera is this share nearer to it, divided. A window that
/// covers the centre is an overlay that is passing, such as the wait page, and is left out with all that it holds.
float ScreenClearance();

} // namespace soma
