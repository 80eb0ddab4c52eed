/*
 * Checks a path twice, first as text and then on the disk, where links are followed. The disk is
 * asked for a place that has already passed as text, and both sides are made absolute first so
 * that they compare alike.
 */
#include <filesystem>

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Locations.h"

// Where a path leads, judged the one way for every name from outside, those in journals too.

namespace soma {

namespace fs = std::filesystem;

std::string Files::Absolute(const std::string& path) {
    std::error_code ignored;
    const std::string absolute = fs::absolute(path.empty() ? "." : path, ignored).lexically_normal();
    return std::string(paths::WithoutTrailingSeparators(absolute));
}

bool Files::LeadsWithin(const std::string& folder, const std::string& path) {
    if (!paths::IsWithin(folder, path))
        return false;
    std::error_code error, folderError;
    // The links of the part that exists are followed and the rest is kept as text, so a file still
    // to be created can be judged too.
    const fs::path place = fs::weakly_canonical(Absolute(path), error);
    const fs::path top = fs::weakly_canonical(Absolute(folder), folderError);
    return !error && !folderError && paths::IsWithin(top.string(), place.string());
}

Result<std::string> Files::Inside(const std::string& folder, std::string_view name) {
    auto place = paths::Inside(folder, name);
    // A remote address or an archive entry has no place of its own on the disk where links could
    // be followed, so the textual check decides alone.
    if (place && !paths::IsRemote(*place) && !locations::IsInArchive(*place) &&
        !LeadsWithin(Absolute(folder), Absolute(*place)))
        return Fail("\"{}\" leads out of {} through a link", strings::Escaped(name), folder);
    return place;
}

} // namespace soma
