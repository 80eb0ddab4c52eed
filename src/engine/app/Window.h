#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace soma {

struct Resolution {
    Size size;
    int refreshRate = 60;

    bool operator==(const Resolution&) const = default;
};

/// The application's window on the desktop. Places and sizes are the desktop's units, from its top left corner. The
/// desktop may take a few frames to obey, or refuse. Without a window the wishes are kept and read back.
class Window {
public:
    static std::string Title();
    static void SetTitle(const std::string& title);
    static void SetBorderless(bool borderless);
    static void SetAlwaysOnTop(bool onTop);
    /// Brings it to the front and asks for the keyboard.
    static void Raise();

    static bool IsMaximized();
    static void Minimize();
    static void Maximize();
    static void Restore();

    static Size Position();
    static void SetPosition(Size position);
    /// The window follows the mouse until the left button goes up: for a title bar of our own.
    static void BeginDrag();

    static bool IsFullScreen();
    /// Fills the desktop at the desktop's own resolution.
    static void SetFullScreen(bool fullScreen);
    /// Of the monitor that the window is on, smallest first; never empty.
    static std::vector<Resolution> Resolutions();
    static Resolution CurrentResolution();

    /// For the frame loop.
    static void FollowDrag();
    static void Reset();
};

} // namespace soma

/// "1920 x 1080 @ 60Hz"
template <>
struct fmt::formatter<soma::Resolution> : fmt::formatter<fmt::string_view> {
    auto format(const soma::Resolution& mode, format_context& context) const {
        return fmt::format_to(context.out(), "{} x {} @ {}Hz", mode.size.x, mode.size.y, mode.refreshRate);
    }
};
