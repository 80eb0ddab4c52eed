#include "engine/app/NativeWindow.h"

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/app/Product.h"
#include "engine/app/Screen.h"
#include "engine/input/SystemInput.h"

namespace soma {
namespace {

const Size SmallestWindow{320, 240};

std::string NoDisplay(std::string_view why) {
    return fmt::format("there is no display to open a window on: {}; xvfb-run gives a program one, and soma-drive "
                       "runs a build without one",
                       why);
}

SDL_Window* shown = nullptr;

void SetHints(bool offscreen) {
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_APP_NAME, product::Name);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

void AskForGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

/// As large as the wished size fits in the first display's usable area, in the same shape, and in its middle. The
/// usable area leaves out the desktop's own bars; without one, the wish stands and the window manager places it.
SDL_Rect Placement(Size wished) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wished.x, wished.y};
    const float shrink = std::min({1.f, static_cast<float>(usable.w) / static_cast<float>(wished.x),
                                   static_cast<float>(usable.h) / static_cast<float>(wished.y)});
    const Size size = glm::max(Size(glm::floor(Vec2(wished) * shrink)), 1);
    return {usable.x + (usable.w - size.x) / 2, usable.y + (usable.h - size.y) / 2, size.x, size.y};
}

} // namespace

Result<std::unique_ptr<NativeWindow>> NativeWindow::Open(Size size, bool offscreen) {
    SetHints(offscreen);
    // Left to choose, SDL falls back on a window that nobody can see or close; and looking for a display that nothing
    // names only adds lines of the libraries that it tries.
    const bool chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const auto isSet = [](const char* variable) { return std::getenv(variable) && *std::getenv(variable); };
    if (!chosen && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"))
        return Fail("{}", NoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set"));
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Fail("cannot open the display: {}", SDL_GetError());
    std::unique_ptr<NativeWindow> window(new NativeWindow(offscreen));
    if (!chosen && SDL_GetCurrentVideoDriver() == std::string_view("offscreen"))
        return Fail("{}", NoDisplay("neither DISPLAY nor WAYLAND_DISPLAY leads to one"));

    AskForGles3();
    if (const auto created = window->Create(size); !created)
        return Fail(created);
    if (!offscreen) {
        shown = window->mWindow;
        SDL_SetWindowMinimumSize(shown, SmallestWindow.x, SmallestWindow.y);
        SDL_GL_SetSwapInterval(1);
        SDL_StopTextInput();
    }
    return window;
}

Result<> NativeWindow::Create(Size size) {
    // An offscreen surface is the size asked for, whatever the display.
    const SDL_Rect place =
        mOffscreen ? SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y} : Placement(size);
    SDL_Window* created = SDL_CreateWindow(product::Name, place.x, place.y, place.w, place.h,
                                           SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!created)
        return Fail("cannot open a window: {}", SDL_GetError());
    if (!mContext)
        mContext = SDL_GL_CreateContext(created);
    if (!mContext || SDL_GL_MakeCurrent(created, mContext) != 0) {
        auto failure = Fail("cannot start OpenGL ES 3.0: {}", SDL_GetError());
        SDL_DestroyWindow(created);
        return failure;
    }
    if (SDL_Window* replaced = std::exchange(mWindow, created))
        SDL_DestroyWindow(replaced);
    return {};
}

NativeWindow::~NativeWindow() {
    shown = nullptr;
    if (mContext)
        SDL_GL_DeleteContext(mContext);
    if (mWindow)
        SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

SDL_Window* NativeWindow::Shown() {
    return shown;
}

float NativeWindow::PixelsPerPoint() {
    int points = 1, pixels = 1;
    if (shown) {
        SDL_GetWindowSize(shown, &points, nullptr);
        SDL_GL_GetDrawableSize(shown, &pixels, nullptr);
    }
    return static_cast<float>(pixels) / static_cast<float>(points);
}

Size NativeWindow::Extent() const {
    Size size;
    SDL_GL_GetDrawableSize(mWindow, &size.x, &size.y);
    return glm::max(size, 1);
}

float NativeWindow::Dpi() const {
    float dpi = 0;
    const bool known =
        !mOffscreen && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(mWindow), &dpi, nullptr, nullptr) == 0;
    return known && dpi > 0 ? dpi : Screen::UsualDpi;
}

Result<> NativeWindow::Resize(Size size) {
    // An offscreen surface keeps the size it was made with, so the context moves to a new one.
    if (mOffscreen)
        return Create(size);
    const Size points = glm::round(Vec2(size) / PixelsPerPoint());
    SDL_SetWindowSize(mWindow, points.x, points.y);
    return {};
}

NativeWindow::Happenings NativeWindow::Poll() {
    Happenings happenings;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            happenings.closeRequested = true;
        else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            happenings.exposed = true;
        else if (!mOffscreen)
            PostSystemInput(event, Extent(), PixelsPerPoint());
    }
    return happenings;
}

void NativeWindow::Wait(double seconds) {
    // Nothing is sent to an offscreen window, and SDL would look for it every millisecond.
    if (mOffscreen)
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    else
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
}

void NativeWindow::Swap() {
    SDL_GL_SwapWindow(mWindow);
}

} // namespace soma
