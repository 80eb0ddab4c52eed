/*
 * Builds the engine around an optional native window, runs its frames and takes it down again.
 * `Run` repeats `Frame` and `Rest` until an exit code is set: `Frame` passes input, logic,
 * animation, layout and drawing through in a fixed order, and `Rest` decides how long to sleep
 * from what that frame did. The static functions reach the one living instance through `current`
 * and mostly leave a request there, which the loop picks up later.
 */
#include "engine/app/Application.h"

#include <atomic>
#include <csignal>
#include <thread>

#include <malloc.h>

#include "engine/animation/Animated.h"
#include "engine/animation/Tween.h"
#include "engine/app/EngineClasses.h"
#include "engine/app/NativeWindow.h"
#include "engine/app/Screen.h"
#include "engine/app/Window.h"
#include "engine/canvas/CanvasOverlay.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/input/Input.h"
#include "engine/input/Pointers.h"
#include "engine/input/TextInput.h"
#include "engine/io/Download.h"
#include "engine/physics/Physics.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/World.h"

namespace soma {
namespace {

/// After this many seconds without input, loading or drawing, frames slow down to `IdleFrame`.
constexpr double IdleAfter = 1;
constexpr double IdleFrame = 0.05;
/// For a load that has work in every frame.
constexpr double ShortestFrame = 0.001;

Application* current = nullptr;
// Atomic because the signal handler writes it while the loop reads it.
std::atomic<bool> signalled = false;

// Makes static calls before construction or after destruction throw instead of following a null
// pointer.
Application& Current() {
    if (!current)
        throw std::logic_error("no application is running");
    return *current;
}

std::unique_ptr<NativeWindow> OpenWindow(const ApplicationOptions& options) {
    if (options.display == Display::None)
        return nullptr;
    auto window = NativeWindow::Open(options.size, options.display == Display::Offscreen);
    if (!window)
        throw std::runtime_error(window.error());
    return std::move(*window);
}

/// A second signal ends a program that no longer runs frames.
void NoteSignal(int signal) {
    signalled = true;
    std::signal(signal, SIG_DFL);
}

} // namespace

Application::Application(const ApplicationOptions& options) : mWindow(OpenWindow(options)), mSize(options.size) {
    current = this;
    if (mWindow)
        Screen::Open(mWindow->Extent(), mWindow->Dpi(), true);
    else
        Screen::Open(mSize, Screen::UsualDpi, false);
    mRenderer = std::make_unique<FrameRenderer>(mWindow ? mWindow->Extent() : mSize, mWindow != nullptr);
    // A window that is never shown is one surface that no swap replaces.
    mRenderer->SetWindowKeepsPixels(options.display == Display::Offscreen);
    mOverlay = std::make_unique<CanvasOverlay>();
    mRenderer->SetOverlay(mOverlay.get());
    RegisterEngineClasses();
    // Before the first intake, or a move of the mouse in the first frame would be taken for where it began.
    Pointers::Reset();
    Clock::Reset();
    Clock::SetFixedStep(options.fixedStep);
    World::Begin();
}

// The world goes first, while window, overlay and renderer still exist. Those members are
// destroyed after this body in reverse order of declaration: the renderer, then the overlay, and
// last the window with its OpenGL context.
Application::~Application() {
    World::Shutdown();
    Tween::KillAll();
    Workers::Shutdown();
    // Follows the shutdown of the workers, so that what they posted up to then is dropped as well.
    MainThread::DropPosted();
    TextInput::End();
    Input::Reset();
    EventSystem::Reset();
    Pointers::Reset();
    Window::Reset();
    Screen::Open(mSize, Screen::UsualDpi, false);
    current = nullptr;
}

// The order decides which write wins. Clips pose objects after updates, routines and tweens, so
// they overwrite a value that those set in the same frame; late updates see the finished pose, and
// layout runs last before drawing.
void Application::Frame() {
    Clock::BeginFrame();
    PollWindow();
    MainThread::RunPosted();

    Input::BeginFrame();
    Pointers::RaisePressesAndMoves();
    EventSystem::Update();
    Pointers::RaiseReleases();

    World::RunUpdates();
    Routines::Resume();
    Tween::AdvanceAll();
    Animated::AnimateAll();
    Physics::ReportContacts();
    World::RunLateUpdates();
    Guarded(Layout::Update);

    // Cleared first, so that a draw that throws counts as nothing drawn.
    mDrawn = false;
    Guarded([this] { mDrawn = mRenderer->DrawFrame(); });
    Routines::ResumeAtEndOfFrame();
    World::EndFrame();
    // Without a new picture there is no swap, and the window goes on showing the last one.
    if (mDrawn && mWindow)
        mWindow->Swap();
}

void Application::PollWindow() {
    bool repaint = Clock::FrameNumber() == 1;
    // Takes the request out, so each is handled once. Without a window there is nothing to resize,
    // and the new `mSize` alone takes effect.
    if (const auto wanted = std::exchange(mWantedSize, {})) {
        mSize = *wanted;
        repaint = true;
        if (const auto resized = mWindow ? mWindow->Resize(mSize) : Result<>(); !resized)
            Log::Error("{}", resized.error());
    }
    if (mWindow) {
        const NativeWindow::Happenings happenings = mWindow->Poll();
        if (happenings.closeRequested)
            RequestClose();
        repaint |= happenings.exposed;
        // The window has the last word: its real extent replaces the size that was asked for.
        mSize = mWindow->Extent();
        Window::FollowDrag();
    }
    Screen::BeginFrame(mSize, repaint);
    mRenderer->SetScreenSize(mSize);
    if (Screen::NeedsRepaint())
        mRenderer->Invalidate();
}

int Application::Run() {
    std::signal(SIGTERM, NoteSignal);
    std::signal(SIGINT, NoteSignal);
    // An exit code set before `Run` means that no frame runs at all.
    while (!mExitCode) {
        const double frameStart = Clock::RealTime();
        Frame();
        if (signalled.exchange(false))
            Quit();
        Rest(frameStart);
    }
    return *mExitCode;
}

// Sleeps off what is left of the frame. Nothing is waited for when the program is ending or input
// is already pending.
void Application::Rest(double frameStart) {
    const bool loading = LoadingScope::IsAnyOpen();
    if (mDrawn || loading || !Input::Events().empty())
        mLastActivity = Clock::RealTime();
    if (mExitCode || Input::HasPending())
        return;

    // A load goes on at once, unless it has time left in this frame and waits for a server: then the frames keep the
    // usual pace, and the end of the download wakes them.
    const bool waitsForServer = loading && Download::IsAnyUnderWay() && Clock::BudgetLeft().count() > 0;
    // Measured from the start of the frame, so work counts towards it: at 60 frames a second, a
    // frame that took 6 ms leaves about 10.7 ms.
    const auto leftOf = [&](double frame) { return std::max(frameStart + frame - Clock::RealTime(), 0.0); };
    const double frame = (loading && !waitsForServer) || mTargetFrameRate <= 0 ? ShortestFrame : 1.0 / mTargetFrameRate;
    MainThread::Sleep(std::chrono::duration<double>(leftOf(frame)));
    // Idle frames stretch to 50 ms from the same start, so after the usual 16.7 ms up to 33.3 ms
    // more are spent here, in the window's own wait, which input can cut short.
    if (mWindow && Clock::RealTime() - mLastActivity > IdleAfter)
        mWindow->Wait(leftOf(IdleFrame));
}

void Application::Quit(int exitCode) {
    if (!Current().mExitCode)
        Current().mExitCode = exitCode;
}

std::optional<int> Application::ExitCode() {
    return Current().mExitCode;
}

void Application::RequestClose() {
    // A copy, since the guard may call `SetCloseGuard` and would otherwise destroy the function
    // that is running.
    const std::function<bool()> guard = Current().mCloseGuard;
    if (!guard || guard())
        Quit();
}

void Application::SetCloseGuard(std::function<bool()> mayQuit) {
    Current().mCloseGuard = std::move(mayQuit);
}

void Application::SetTargetFrameRate(int rate) {
    Current().mTargetFrameRate = rate;
}

void Application::Resize(Size size) {
    // Held until the next `PollWindow`; a later call before that replaces it. Each side is raised
    // to at least 1.
    Current().mWantedSize = glm::max(size, 1);
}

} // namespace soma
