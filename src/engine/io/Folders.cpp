/*
 * Works out folders from settings, the environment and the account's entry. Four strings shared by
 * the whole file hold the settings, without a lock, and an empty one means the default, which is
 * worked out anew at each call. Defaults under the home go through one helper that throws when
 * there is no home. The writable, cache and pictures folders are created on the way out.
 */
#include "engine/io/Folders.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"

namespace soma {
namespace {

std::string streamingAssets, writable, cache, pictures;

// Empty has to stay empty, as it stands for the default; `Files::Absolute` would turn it into the
// working folder.
std::string Setting(const std::string& path) {
    return path.empty() ? path : Files::Absolute(path);
}

/// XDG has relative values ignored.
std::string FromEnvironment(const char* variable, const std::string& otherwise) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? Files::Absolute(value) : otherwise;
}

std::string AccountsHome() {
    passwd entry{};
    passwd* found = nullptr;
    // `sysconf` gives -1 where the system names no limit, so the buffer has at least 16384 bytes.
    std::vector<char> text(std::max(sysconf(_SC_GETPW_R_SIZE_MAX), 16384L));
    // An account without an entry gives 0 and a null `found`, so the result code alone is not
    // enough. `pw_dir` points into `text` and is copied before that goes.
    if (getpwuid_r(getuid(), &entry, text.data(), text.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    const std::string home = found->pw_dir;
    return home.starts_with('/') ? Files::Absolute(home) : std::string();
}

std::string InHome(std::string_view name) {
    const std::string home = Folders::Home();
    if (home.empty())
        throw std::runtime_error(std::string(Folders::NoHome));
    return paths::Join(home, name);
}

/// The desktop names it in the user's language, in a line such as `XDG_PICTURES_DIR="$HOME/图片"`.
std::string DesktopPictures() {
    const auto text = Files::ReadText(FromEnvironment("XDG_CONFIG_HOME", InHome(".config")) + "/user-dirs.dirs");
    // A matching line splits at its two quotes into three parts, the last being what follows the
    // closing quote. A line commented out with "#" fails the comparison of its first part.
    for (const std::string& line : strings::Split(text.value_or(""), '\n'))
        if (const auto parts = strings::Split(line, '"'); parts.size() == 3 && parts[0] == "XDG_PICTURES_DIR=")
            return Files::Absolute(InHome(strings::Replace(parts[1], "$HOME/", "")));
    return InHome("Pictures");
}

// A folder that cannot be created is logged and its path still returned, so a caller learns of it
// when its own write fails.
std::string Created(std::string path) {
    if (const auto created = Files::CreateFolder(path); !created)
        Log::Error("{}", created.error());
    return path;
}

} // namespace

std::string Folders::Executable() {
    static const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

std::string Folders::Share() {
    // A program in "/opt/soma/bin" has its files in "/opt/soma/share/soma".
    return paths::Join(paths::Parent(Executable()), "share/soma");
}

std::string Folders::Working() {
    return Files::Absolute(".");
}

std::string Folders::Temporary() {
    return FromEnvironment("TMPDIR", "/tmp");
}

std::string Folders::Home() {
    // The account's entry may take a while to look up.
    const std::string home = FromEnvironment("HOME", "");
    return home.empty() ? AccountsHome() : home;
}

std::string Folders::StreamingAssets() {
    return streamingAssets.empty() ? Share() + "/streaming" : streamingAssets;
}

void Folders::SetStreamingAssets(const std::string& path) {
    streamingAssets = Setting(path);
}

std::string Folders::Writable() {
    return Created(writable.empty() ? FromEnvironment("XDG_DATA_HOME", InHome(".local/share")) + "/soma" : writable);
}

void Folders::SetWritable(const std::string& path) {
    writable = Setting(path);
}

std::string Folders::Cache() {
    return Created(cache.empty() ? FromEnvironment("XDG_CACHE_HOME", InHome(".cache")) + "/soma" : cache);
}

void Folders::SetCache(const std::string& path) {
    cache = Setting(path);
}

std::string Folders::Pictures() {
    return Created(pictures.empty() ? DesktopPictures() : pictures);
}

void Folders::SetPictures(const std::string& path) {
    pictures = Setting(path);
}

void Folders::SetHome(const std::string& path) {
    SetWritable(path);
    // Joining "Cache" to an empty path would give a relative "Cache" and set it below the working
    // folder, so an empty path is passed on as it is to restore the default.
    SetCache(path.empty() ? path : paths::Join(path, "Cache"));
    SetPictures(path.empty() ? path : paths::Join(path, "Pictures"));
}

} // namespace soma
