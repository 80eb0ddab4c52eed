#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

// A local location is a path, a "file://" address, or an entry of a zip archive: "/books/heart.zip!/heart/Config.dat".
// `WebLoader` reads these without blocking, and http addresses too.
namespace soma::locations {

/// Has a "!", and ".zip", ".jar", ".apk", ".obb" or "jar:file:///" somewhere, in any case.
bool IsInArchive(std::string_view location);
/// What stands before the last "!", less a leading "jar:file:///"; and what stands after it.
std::string ArchiveOf(std::string_view location);
std::string EntryOf(std::string_view location);

/// The path of a "file://" address; anything else stays as it is. "%20" is decoded only if no file has that very name.
std::string ToPath(std::string_view location);

/// Both block, and may run on any thread.
Result<Bytes> Read(const std::string& location);
/// A file or entry that does not exist is no failure, but gives nothing.
Result<std::optional<Bytes>> ReadIfPresent(const std::string& location);
/// Makes a failure of nothing.
Result<Bytes> Required(Result<std::optional<Bytes>> read, std::string_view location);

} // namespace soma::locations
