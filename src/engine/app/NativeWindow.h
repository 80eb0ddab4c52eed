#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

struct SDL_Window;

namespace soma {

/// The system's window with its OpenGL ES 3.0 context. For the engine only: features use `Screen` and `Window`.
class NativeWindow {
public:
    struct Happenings {
        bool exposed = false;
        bool closeRequested = false;
    };

    /// An offscreen window needs no display and takes no input from the system.
    static Result<std::unique_ptr<NativeWindow>> Open(Size size, bool offscreen);
    NativeWindow(const NativeWindow&) = delete;
    ~NativeWindow();

    /// The window that the user sees, or null when there is none.
    static SDL_Window* Shown();
    /// Above 1 where the system measures windows in units larger than pixels.
    static float PixelsPerPoint();

    Size Extent() const;
    float Dpi() const;
    Result<> Resize(Size size);
    /// Posts the system's input to `Input`.
    Happenings Poll();
    /// Returns early when the system has an event.
    void Wait(double seconds);
    void Swap();

private:
    explicit NativeWindow(bool offscreen) : mOffscreen(offscreen) {}
    Result<> Create(Size size);

    bool mOffscreen;
    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
};

} // namespace soma
