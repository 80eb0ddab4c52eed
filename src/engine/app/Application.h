#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Math.h"

namespace soma {

class CanvasOverlay;
class FrameRenderer;
class NativeWindow;

enum class Display {
    Window,
    Offscreen, ///< Real drawing with no display.
    None,      ///< No drawing at all, for tools and for tests of logic.
};

struct ApplicationOptions {
    Display display = Display::Window;
    Size size{1280, 720};
    /// Steps the clock by this many seconds a frame.
    std::optional<float> fixedStep;
};

/// Starts the engine, runs its frames and shuts it down. There is one at a time.
class Application {
public:
    /// Throws `std::runtime_error` with a line for the user when there can be no window.
    explicit Application(const ApplicationOptions& options);
    Application(const Application&) = delete;
    ~Application();

    /// Runs frames until `Quit`, the close button, SIGTERM or SIGINT, and gives the exit code.
    int Run();
    void Frame();
    /// Whether the last frame changed the picture.
    bool HasDrawn() const { return mDrawn; }

    /// Ends `Run` after this frame. The first code holds.
    static void Quit(int exitCode = 0);
    /// Set once `Quit` has been called.
    static std::optional<int> ExitCode();
    /// What the window's close button does: quits, unless the guard says no. A guard that says no has taken the
    /// request over, such as by asking whether work may be lost, and quits later if it will.
    static void RequestClose();
    /// One at a time, for this application's run; an empty one lets every close through.
    static void SetCloseGuard(std::function<bool()> mayQuit);

    /// Frames a second at most; 0 or less for no limit. There is none while something loads, unless that waits for a
    /// server.
    static void SetTargetFrameRate(int rate);

    /// `Screen` follows at the start of a later frame.
    static void Resize(Size size);

private:
    void PollWindow();
    void Rest(double frameStart);

    std::unique_ptr<NativeWindow> mWindow;
    std::unique_ptr<CanvasOverlay> mOverlay;
    std::unique_ptr<FrameRenderer> mRenderer;
    /// The size of the screen when there is no window.
    Size mSize;
    bool mDrawn = false;
    double mLastActivity = 0;
    int mTargetFrameRate = 60;
    std::optional<int> mExitCode;
    std::function<bool()> mCloseGuard;
    std::optional<Size> mWantedSize;
};

} // namespace soma
