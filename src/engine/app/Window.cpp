/*
 * Controls the application's window through SDL and keeps a record of what was asked for, which
 * answers when there is no window. Setters generally write the record first and then pass the wish
 * on with Tell, which does nothing without a window; getters prefer what SDL reports. A drag is
 * polled: BeginDrag notes where the mouse holds the window, and FollowDrag, called from the frame
 * loop, moves it until the button is up.
 */
#include "engine/app/Window.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include <SDL.h>

#include "engine/app/NativeWindow.h"
#include "engine/app/Product.h"
#include "engine/core/Log.h"

namespace soma {
namespace {

const Resolution UsualDesktop{{1920, 1080}};

struct State {
    std::string title = product::Name;
    /// These two stand in for a window that is not there.
    Uint32 flags = 0;
    Size position;
    /// From the window's corner to the mouse, during a drag.
    std::optional<Size> grip;
} state;

// The kept flags count only while there is no window; otherwise SDL's answer wins, even where the
// desktop has refused a wish.
bool HasFlag(Uint32 flag) {
    SDL_Window* window = NativeWindow::Shown();
    return (window ? SDL_GetWindowFlags(window) : state.flags) & flag;
}

// The flag may be several bits at once, as in Restore.
void KeepFlag(Uint32 flag, bool on) {
    state.flags = on ? state.flags | flag : state.flags & ~flag;
}

/// Calls an SDL function on the window, if there is one.
template <class F, class... Args>
void Tell(F function, Args... args) {
    if (SDL_Window* window = NativeWindow::Shown())
        function(window, args...);
}

Resolution FromMode(const SDL_DisplayMode& mode) {
    // SDL gives a refresh rate of 0 when it does not know it; 60 is then used.
    return {{mode.w, mode.h}, mode.refresh_rate > 0 ? mode.refresh_rate : UsualDesktop.refreshRate};
}

} // namespace

std::string Window::Title() {
    return state.title;
}

void Window::SetTitle(const std::string& title) {
    state.title = title;
    Tell(SDL_SetWindowTitle, title.c_str());
}

void Window::SetBorderless(bool borderless) {
    KeepFlag(SDL_WINDOW_BORDERLESS, borderless);
    // SDL asks the opposite question, whether there is a border, hence the swapped values.
    Tell(SDL_SetWindowBordered, borderless ? SDL_FALSE : SDL_TRUE);
}

void Window::SetAlwaysOnTop(bool onTop) {
    Tell(SDL_SetWindowAlwaysOnTop, onTop ? SDL_TRUE : SDL_FALSE);
}

void Window::Raise() {
    Tell(SDL_RaiseWindow);
}

bool Window::IsMaximized() {
    return HasFlag(SDL_WINDOW_MAXIMIZED);
}

void Window::Minimize() {
    KeepFlag(SDL_WINDOW_MINIMIZED, true);
    Tell(SDL_MinimizeWindow);
}

void Window::Maximize() {
    // Maximizing also ends the minimized state, so the two kept flags are not both left set here.
    KeepFlag(SDL_WINDOW_MINIMIZED, false);
    KeepFlag(SDL_WINDOW_MAXIMIZED, true);
    Tell(SDL_MaximizeWindow);
}

void Window::Restore() {
    KeepFlag(SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED, false);
    Tell(SDL_RestoreWindow);
}

Size Window::Position() {
    // The kept position is the answer unless there is a window, in which case SDL overwrites both
    // coordinates.
    Size position = state.position;
    Tell(SDL_GetWindowPosition, &position.x, &position.y);
    return position;
}

void Window::SetPosition(Size position) {
    state.position = position;
    Tell(SDL_SetWindowPosition, position.x, position.y);
}

void Window::BeginDrag() {
    // A drag already under way keeps its first grip. A maximized or full-screen window is not
    // dragged.
    if (!NativeWindow::Shown() || state.grip || IsMaximized() || IsFullScreen())
        return;
    Size mouse;
    // Desktop coordinates are needed, as coordinates within the window would shift whenever the
    // window moves. With the mouse at (500, 310) and the window at (400, 300), the grip is (100,
    // 10).
    SDL_GetGlobalMouseState(&mouse.x, &mouse.y);
    state.grip = mouse - Position();
}

void Window::FollowDrag() {
    if (!state.grip)
        return;
    Size mouse;
    // Asking for the buttons in each call also notices a release outside the window. While the
    // left one is down, a mouse at (520, 330) with a grip of (100, 10) puts the window at (420,
    // 320); if it is there already, nothing is sent to the desktop.
    const Uint32 buttons = SDL_GetGlobalMouseState(&mouse.x, &mouse.y);
    if (!(buttons & SDL_BUTTON_LMASK))
        state.grip.reset();
    else if (mouse - *state.grip != Position())
        SetPosition(mouse - *state.grip);
}

bool Window::IsFullScreen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the mode that SetFullScreen asks for is
    // recognised too.
    return HasFlag(SDL_WINDOW_FULLSCREEN);
}

void Window::SetFullScreen(bool fullScreen) {
    KeepFlag(SDL_WINDOW_FULLSCREEN, fullScreen);
    SDL_Window* window = NativeWindow::Shown();
    if (window && SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning("cannot switch full screen: {}", SDL_GetError());
}

std::vector<Resolution> Window::Resolutions() {
    // Starting with the current mode keeps the list from being empty when there is no window or
    // SDL lists no modes.
    std::vector<Resolution> all{CurrentResolution()};
    if (SDL_Window* window = NativeWindow::Shown()) {
        const int display = SDL_GetWindowDisplayIndex(window);
        for (int index = 0; index < SDL_GetNumDisplayModes(display); ++index)
            if (SDL_DisplayMode mode; SDL_GetDisplayMode(display, index, &mode) == 0)
                all.push_back(FromMode(mode));
    }
    // Sorting by width, height and then rate puts equal entries side by side, which std::unique
    // needs, as it removes only neighbours. The current mode is usually listed by SDL as well, and
    // modes that differ only in pixel format look the same here.
    std::ranges::sort(all, {}, [](const Resolution& r) { return std::tuple(r.size.x, r.size.y, r.refreshRate); });
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

Resolution Window::CurrentResolution() {
    SDL_Window* window = NativeWindow::Shown();
    SDL_DisplayMode mode;
    // The mode is uninitialised until SDL fills it, so it may be read only when known is true.
    const bool known = window && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0;
    return known ? FromMode(mode) : UsualDesktop;
}

void Window::Reset() {
    // Brings back the product's title and forgets flags, position and any drag. The window itself
    // is not told.
    state = {};
}

} // namespace soma
