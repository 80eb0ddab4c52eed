/*
 * Takes asset paths apart and makes the keys they are compared by. The functions returning a
 * string_view point into the text they were given, which must outlive the result; Key returns a
 * new string.
 */
#include "engine/assets/AssetPath.h"

#include <filesystem>

#include "engine/core/Strings.h"

namespace soma::asset_path {

std::string_view Folder(std::string_view path) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0: an empty folder.
    return path.substr(0, path.rfind('/') + 1);
}

std::string_view WithoutExtension(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    // The dot must come after the name's first character: "a.b/c" and "UI/.x" stay whole.
    return dot != path.npos && dot > Folder(path).size() ? path.substr(0, dot) : path;
}

std::string_view Name(std::string_view path) {
    return WithoutExtension(path).substr(Folder(path).size());
}

bool IsListed(std::string_view path) {
    return !Name(path).starts_with('#');
}

std::string Key(std::string_view path) {
    constexpr std::string_view Top = "assets/";
    std::string key = strings::Lower(path);
    // This finds "../" as well. "Assets/UI/../Meshes/Cube" ends as "meshes/cube".
    if (key.contains("./"))
        key = std::filesystem::path(key).lexically_normal().generic_string();
    return key.starts_with(Top) ? key.substr(Top.size()) : key;
}

} // namespace soma::asset_path
