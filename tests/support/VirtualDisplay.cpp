/*
 * Starts an Xvfb server for a test and looks at what opens on it. The constructor waits for the
 * display number and then puts it into this process's environment, so only windows opened
 * afterwards find the display. Windows are searched for through xdotool, while a shot is read
 * straight from the framebuffer file that the server keeps in its folder.
 */
#include "support/VirtualDisplay.h"

#include <cstdlib>
#include <thread>

#include "engine/core/Strings.h"

namespace soma::test {

VirtualDisplay::VirtualDisplay(Size size)
    : mServer({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", size.x, size.y), "-fbdir",
               mFolder.Path(), "-nolisten", "tcp", "-noreset", "-nocursor"}) {
    // The number is complete only once its newline has arrived. The wait also ends when the server
    // dies, so that is asked again.
    if (!Eventually([&] { return mServer.Out().ends_with('\n') || mServer.HasEnded(); }) || mServer.HasEnded())
        throw std::runtime_error("Xvfb did not start: " + mServer.Err());
    setenv("DISPLAY", fmt::format(":{}", strings::Trim(mServer.Out())).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
}

std::string VirtualDisplay::Xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    return std::string(strings::Trim(Process(arguments).Wait().out));
}

std::string VirtualDisplay::FindWindow() const {
    std::string id;
    // The search prints nothing while no window matches, so empty output means another try.
    if (!Eventually([&] { return !(id = Xdotool({"search", "--onlyvisible", "--class", "."})).empty(); }))
        throw std::runtime_error("no window has opened");
    return id;
}

Picture VirtualDisplay::Shot() const {
    // An XWD file: a header of big-endian words, a colour table, then BGRX pixels from the top.
    const std::string file = mFolder.Read("Xvfb_screen0");
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(file.at(at)); };
    // Gives the low half of a 32-bit word: 00 00 06 40 is 6 * 256 + 64 = 1600.
    const auto word = [&](int index) { return byte(4 * index + 2) << 8 | byte(4 * index + 3); };
    const Size size{word(4), word(5)};
    Bytes pixels;
    // Counting four bytes a pixel back from the end skips the header and the colour table,
    // whatever their length.
    for (std::size_t at = file.size() - std::size_t{4} * size.x * size.y; at < file.size(); at += 4)
        pixels.insert(pixels.end(), {byte(at + 2), byte(at + 1), byte(at)});
    Picture picture(size, PixelFormat::RGB24, std::move(pixels));
    picture.FlipVertically();
    return picture;
}

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 4min;
    while (!condition()) {
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

} // namespace soma::test
