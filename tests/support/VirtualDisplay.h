#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/io/Picture.h"
#include "support/Process.h"

namespace soma::test {

/// An X server of the test's own, without a window manager. Windows of this process and of its children open on it.
class VirtualDisplay {
public:
    explicit VirtualDisplay(Size size = {1600, 1000});

    /// Runs xdotool, and gives what it prints.
    std::string Xdotool(std::vector<std::string> arguments) const;
    /// The id of the application's window, once there is one.
    std::string FindWindow() const;
    Picture Shot() const;

private:
    TempFolder mFolder;
    Process mServer;
};

/// Polls something outside the process. Gives false after four minutes.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

} // namespace soma::test
