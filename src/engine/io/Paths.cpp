/*
 * Takes paths apart and puts them together as text, with both slashes as separators. `Inside`
 * judges a relative name and joins it to its folder; `IsWithin` normalizes a finished path, cuts
 * the folder off its front and has `Inside` judge the rest.
 */
#include "engine/io/Paths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/Strings.h"

namespace soma::paths {
namespace {

constexpr std::string_view Separators = "/\\";
constexpr auto None = std::string_view::npos;

bool EndsWithSeparator(std::string_view path) {
    return !path.empty() && Separators.contains(path.back());
}

std::string WithSlashes(std::string_view path) {
    return strings::Replace(path, "\\", "/");
}

} // namespace

bool IsRooted(std::string_view path) {
    if (path.empty())
        return false;
    // `std::isalpha` is undefined for negative values, which a plain `char` may have for bytes
    // above 127, hence the cast.
    const bool hasDrive = path.size() > 1 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
    return hasDrive || Separators.contains(path[0]);
}

bool IsRemote(std::string_view path) {
    const std::string start = strings::Lower(path.substr(0, 8));
    return start.starts_with("http://") || start.starts_with("https://");
}

std::string Server(std::string_view address) {
    if (!IsRemote(address))
        return "";
    const std::size_t host = address.find("://") + 3;
    return std::string(address.substr(0, std::min(address.find_first_of(Separators, host), address.size())));
}

std::string Join(std::string_view first, std::string_view second) {
    if (second.empty())
        return std::string(first);
    return IsRooted(second) ? std::string(second) : AsFolder(first).append(second);
}

bool HasControlCharacters(std::string_view path) {
    return std::ranges::any_of(path, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

Result<std::string> Inside(std::string_view folder, std::string_view name) {
    const std::string relative = WithSlashes(name);
    const auto parts = strings::Split(relative, '/');
    // Parts are compared whole, so "a..b" passes, while "a/../b" is refused although it would stay
    // in the folder.
    const bool climbs = std::ranges::find(parts, "..") != parts.end();
    // Empty and "." parts name nothing, so "./" fails like an empty name instead of giving the
    // folder itself.
    const bool namesSomething = std::ranges::any_of(parts, [](auto& part) { return !part.empty() && part != "."; });
    if (!namesSomething || climbs || IsRooted(relative) || relative.contains(":/") || HasControlCharacters(relative))
        return Fail("\"{}\" is not a name inside {}", strings::Escaped(name), folder);
    return Join(folder, relative);
}

std::string AsFolder(std::string_view path) {
    return std::string(path).append(path.empty() || EndsWithSeparator(path) ? "" : "/");
}

std::string_view WithoutTrailingSeparators(std::string_view path) {
    while (path.size() > 1 && EndsWithSeparator(path))
        path.remove_suffix(1);
    return path;
}

std::string Normalize(std::string_view path) {
    const std::size_t mark = path.find("://");
    const std::size_t start = mark == None ? 0 : mark + 3;
    const std::string rest = std::filesystem::path(WithSlashes(path.substr(start))).lexically_normal();
    return std::string(path.substr(0, start)).append(WithoutTrailingSeparators(rest));
}

std::string Parent(std::string_view path) {
    const std::size_t last = path.find_last_of(Separators);
    // The separator is kept for the trimming, which leaves a lone one, so the parent of "/a" is
    // "/" and not empty.
    return last == None ? "" : std::string(WithoutTrailingSeparators(path.substr(0, last + 1)));
}

std::string FileName(std::string_view path) {
    return std::string(path.substr(path.find_last_of(Separators) + 1));
}

std::string Stem(std::string_view path) {
    const std::string name = FileName(path);
    // A name without a dot is all stem, and one whose only dot comes first, such as ".config", is
    // all extension.
    return name.substr(0, name.rfind('.'));
}

std::string Extension(std::string_view path) {
    return FileName(path).substr(Stem(path).size());
}

bool IsWithin(std::string_view folder, std::string_view path) {
    // The "/" at the end keeps "/a/bc" from counting as within "/a/b", and the folder from
    // counting as within itself.
    const std::string top = Normalize(folder) + '/';
    const std::string place = Normalize(path);
    // Control characters are looked for in `path` as given, since normalizing could drop a part
    // that holds one, as in "x/..".
    return !folder.empty() && !HasControlCharacters(path) && place.starts_with(top) &&
           Inside(top, place.substr(top.size())).has_value();
}

} // namespace soma::paths
