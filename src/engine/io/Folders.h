#pragma once

#include <string>
#include <string_view>

namespace soma {

/// Where things are kept. Every path is absolute and has no "/" at its end. Set them at start-up, before any worker
/// reads them; an empty path restores the default.
class Folders {
public:
    /// The folder of the running program.
    static std::string Executable();
    /// What the build ships: "../share/soma" from the program.
    static std::string Share();
    static std::string Working();
    static std::string Temporary();
    /// The account's home: HOME, or the account's entry where HOME names no folder, as for a service. Never the
    /// temporary folder, which every account shares. Empty when neither names one.
    static std::string Home();
    /// Why there is nowhere to write when `Home` is empty and no home is set.
    static constexpr std::string_view NoHome = "HOME is not set, and the account has no home folder: --home names one";

    /// The shipped files of the running build; by default "streaming" in `Share`.
    static std::string StreamingAssets();
    static void SetStreamingAssets(const std::string& path);

    // These three are created when they are asked for.

    /// Preferences, captures and downloads; by default "soma" in the XDG data folder.
    static std::string Writable();
    static void SetWritable(const std::string& path);
    /// By default "soma" in the XDG cache folder.
    static std::string Cache();
    static void SetCache(const std::string& path);
    /// The user's gallery; by default the XDG pictures folder.
    static std::string Pictures();
    static void SetPictures(const std::string& path);

    /// Puts all three under one folder, so that nothing is written anywhere else.
    static void SetHome(const std::string& path);
};

} // namespace soma
