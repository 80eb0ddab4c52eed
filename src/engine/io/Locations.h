#pragma once

#include <cstdint>
#include <limits>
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
/// A file or entry that does not exist is no failure, but gives nothing. One larger than `most` bytes, or that an
/// archive claims to be larger, fails before anything is read.
Result<std::optional<Bytes>> ReadIfPresent(const std::string& location,
                                           std::uint64_t most = std::numeric_limits<std::uint64_t>::max());
/// The largest file of a table or record (a model folder's tables, its record, a catalog) that their readers take.
/// Its text is read at some twice its size, and its values take a few times more.
inline constexpr std::uint64_t MostRecordBytes = 64 << 20;
/// Of a local file or entry, as its archive claims it; nothing for one that does not exist.
Result<std::optional<std::uint64_t>> SizeOf(const std::string& location);
/// The failure of a file of `size` bytes that may have `most`.
Result<> CheckSize(std::string_view location, std::uint64_t size, std::uint64_t most);
/// Makes a failure of nothing.
Result<Bytes> Required(Result<std::optional<Bytes>> read, std::string_view location);

} // namespace soma::locations
