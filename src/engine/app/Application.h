#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace soma {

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
    explicit Application(const ApplicationOptions& options);
    Application(const Application&) = delete;
    ~Application();

    void Frame();
};

} // namespace soma
