#pragma once

#include <string>
#include <string_view>

#include "engine/io/Files.h"

namespace soma::test {

/// A new folder that is removed with all it holds. Its operations throw when they fail.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    /// Without a "/" at its end.
    const std::string& Path() const { return mPath; }
    /// `folder / "a/b.txt"`
    std::string operator/(std::string_view name) const { return paths::Join(mPath, name); }

    /// Creates the folders on the way, and gives the file's path.
    std::string Write(std::string_view name, std::string_view text) const;
    std::string Write(std::string_view name, ByteView bytes) const { return Write(name, AsText(bytes)); }
    /// Exactly as stored.
    std::string Read(std::string_view name) const;

private:
    std::string mPath;
};

} // namespace soma::test
