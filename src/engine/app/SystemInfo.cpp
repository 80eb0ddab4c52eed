/*
 * Gathers a description of the computer from the kernel's text files, SDL, uname and OpenGL. Query
 * does all the reading in one pass, and its helpers turn a missing file, key or GL context into an
 * empty text or 0. The graphics texts need the screen to have been opened with a context before
 * Query is called.
 */
#include "engine/app/SystemInfo.h"

#include <fstream>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/utsname.h>

#include "engine/app/Product.h"
#include "engine/app/Screen.h"
#include "engine/io/Cipher.h"

namespace soma {
namespace {

/// What follows `key` on the first line that begins with it. The kernel's files have no size, so `Files` won't do.
std::string ValueIn(const std::string& path, std::string_view key = {}) {
    // A file that cannot be opened makes the first getline fail, which ends in the empty result.
    // With an empty key the first line matches, whatever it holds.
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(key))
            continue;
        // Skips what separates key and value: PRETTY_NAME="Some Linux" gives Some Linux, the
        // closing quote being cut off below. A line with nothing after the key has to be caught,
        // as substr throws on npos.
        const std::size_t first = line.find_first_not_of(" \t:=\"", key.size());
        return first == line.npos ? "" : line.substr(first, line.find_last_not_of(" \"") + 1 - first);
    }
    return {};
}

long long GraphicsCardNumber(const std::string& name) {
    // Base 0 lets strtoll take both decimal and 0x numbers; an empty text gives 0.
    return std::strtoll(ValueIn("/sys/class/drm/card0/device/" + name).c_str(), nullptr, 0);
}

std::string GlText(GLenum name) {
    const GLubyte* text = Screen::CanDraw() ? glGetString(name) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

} // namespace

SystemInfo SystemInfo::Query() {
    // Zeroed, so that the fields are empty texts if uname fails.
    utsname system{};
    uname(&system);
    const std::string kernel = fmt::format("{} {} {}", system.sysname, system.release, system.machine);
    const std::string distribution = ValueIn("/etc/os-release", "PRETTY_NAME");
    const std::string processor = ValueIn("/proc/cpuinfo", "model name");
    // Only the hash of this text is given out. A change to any of the three parts, or to their
    // order, gives the computer another deviceId.
    const std::string identity = product::Identifier + ValueIn("/etc/machine-id") + system.nodename;
    // Video memory is read in bytes, and the shift by 20 makes megabytes of it: 8589934592 becomes
    // 8192.
    return {
        .operatingSystem = distribution.empty() ? kernel : distribution + ", " + kernel,
        .memoryMegabytes = SDL_GetSystemRAM(),
        .processor = processor.empty() ? system.machine : processor,
        .processorCount = static_cast<int>(std::thread::hardware_concurrency()),
        .graphicsDevice = GlText(GL_RENDERER),
        .graphicsInterface = GlText(GL_VERSION),
        .graphicsMemoryMegabytes = static_cast<int>(GraphicsCardNumber("mem_info_vram_total") >> 20),
        .graphicsDeviceId = static_cast<int>(GraphicsCardNumber("device")),
        .graphicsVendor = GlText(GL_VENDOR),
        .graphicsVendorId = static_cast<int>(GraphicsCardNumber("vendor")),
        .deviceModel = ValueIn("/sys/class/dmi/id/product_name"),
        .deviceName = system.nodename,
        .deviceId = cipher::ToHex(cipher::Md5(AsBytes(identity))),
    };
}

} // namespace soma
