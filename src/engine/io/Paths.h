#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"

// Paths as text; nothing here touches the disk. Model folders are authored on any system, so "\" separates as "/" does.
namespace soma::paths {

/// "/a", "\a" or "C:…".
bool IsRooted(std::string_view path);
/// "http://…" or "https://…", in any case.
bool IsRemote(std::string_view path);

/// The scheme and host of an address, "http://host:port" of "http://host:port/a/b"; empty for a path.
std::string Server(std::string_view address);

/// An empty part gives the other unchanged, and a rooted `second` stands alone.
std::string Join(std::string_view first, std::string_view second);
/// Whether a path holds NUL or another control character, which the system would cut at or a log would carry raw: a
/// name from outside that does is refused.
bool HasControlCharacters(std::string_view path);
/// The place of `name` in `folder`, for a name that comes from a file, an archive, a server or the host. Fails if the
/// name is empty, rooted, an address, has a ".." among its parts or control characters.
Result<std::string> Inside(std::string_view folder, std::string_view name);
/// Whether a finished path lies below `folder`, as `Inside` would have it. Nothing lies below an empty folder.
bool IsWithin(std::string_view folder, std::string_view path);

/// With "/" at the end, unless it is empty.
std::string AsFolder(std::string_view path);
/// A lone "/" stays.
std::string_view WithoutTrailingSeparators(std::string_view path);
/// One spelling for one place: "/" only, no "//", "." or "x/..", and no "/" at the end. An address keeps its "://".
std::string Normalize(std::string_view path);

/// Of "a/b.c.txt": "a", "b.c.txt", "b.c" and ".txt".
std::string Parent(std::string_view path);
std::string FileName(std::string_view path);
std::string Stem(std::string_view path);
std::string Extension(std::string_view path);

} // namespace soma::paths
