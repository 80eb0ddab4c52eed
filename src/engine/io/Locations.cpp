/*
 * Reads and measures local files and zip entries through the same calls. Remote addresses are
 * refused first, then `ToPath` strips the scheme, and the disk decides the rest: a path that
 * exists is read as a file even with a "!" in its name, and an absent one is tried as an archive
 * entry. Size limits are checked before the contents are read. "Not there" travels as an empty
 * optional, apart from failures, until `Required` turns it into one.
 */
#include "engine/io/Locations.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Strings.h"
#include "engine/io/Cipher.h"
#include "engine/io/Files.h"
#include "engine/io/Zip.h"

namespace soma::locations {
namespace {

constexpr std::string_view JarScheme = "jar:file:///";
constexpr std::string_view FileScheme = "file://";

std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "%20" gives one byte, which is appended as a space while `i` skips the two digits. Where
        // no byte comes back, the character is copied as it stands and `i` moves on by one.
        const Bytes byte = text[i] == '%' ? cipher::FromHex(text.substr(i + 1, 2)).value_or(Bytes()) : Bytes();
        decoded += byte.empty() ? text[i] : static_cast<char>(byte[0]);
        i += 2 * byte.size();
    }
    return decoded;
}

bool IsAbsent(const std::string& path) {
    std::error_code ignored;
    // Other errors, such as a folder that may not be searched, do not count as absent, so the read
    // that follows can report them.
    return std::filesystem::status(path, ignored).type() == std::filesystem::file_type::not_found;
}

/// The archive and the entry of a location inside one; nothing when there is no such entry.
Result<std::optional<std::pair<ZipReader, ZipEntry>>> OpenEntry(const std::string& location) {
    auto archive = ZipReader::Open(ArchiveOf(location));
    if (!archive)
        return Fail(archive);
    const ZipEntry* entry = archive->Find(EntryOf(location));
    if (!entry)
        return std::nullopt;
    // `entry` is a pointer got from the archive, so what it points to is copied before the archive
    // is moved.
    ZipEntry found = *entry;
    return std::pair(*std::move(archive), std::move(found));
}

Result<std::optional<Bytes>> ReadEntry(const std::string& location, std::uint64_t most) {
    auto opened = OpenEntry(location);
    // Two cases leave here: a failure is passed on, and a missing entry becomes a success that
    // holds nothing.
    if (!opened || !*opened)
        return opened ? Result<std::optional<Bytes>>() : Fail(opened);
    auto& [archive, entry] = **opened;
    if (entry.isEncrypted)
        return Fail("cannot read {}: it is sealed with a password, and sealed packages are not read", location);
    // The reader stops where the entry's claimed size ends.
    if (const auto checked = CheckSize(location, entry.size, most); !checked)
        return Fail(checked);
    return archive.Read(entry);
}

/// Rounded up, so that a file a byte too large does not read as large as its limit.
std::string Megabytes(std::uint64_t bytes) {
    // With a limit of 1048576 bytes, a file of 1048577 reads as 1.1 MB against 1.0 MB; plain
    // rounding would show 1.0 for both.
    return strings::Fixed(std::ceil(static_cast<double>(bytes) / (1 << 20) * 10) / 10, 1);
}

} // namespace

bool IsInArchive(std::string_view location) {
    constexpr std::string_view Marks[] = {JarScheme, ".jar", ".apk", ".obb", ".zip"};
    const std::string lower = strings::Lower(location);
    return lower.contains('!') && std::ranges::any_of(Marks, [&](auto mark) { return lower.contains(mark); });
}

std::string ArchiveOf(std::string_view location) {
    if (location.starts_with(JarScheme))
        location.remove_prefix(JarScheme.size());
    // The last "!" divides, so folders above the archive may have one in their names. Without any,
    // `rfind` gives `npos` and the whole text is kept.
    return std::string(location.substr(0, location.rfind('!')));
}

std::string EntryOf(std::string_view location) {
    // Without a "!", `npos + 1` wraps round to 0 and the location comes back whole.
    return std::string(location.substr(location.rfind('!') + 1));
}

std::string ToPath(std::string_view location) {
    if (!strings::EqualsIgnoreCase(location.substr(0, FileScheme.size()), FileScheme))
        return std::string(location);
    location.remove_prefix(FileScheme.size());
    while (location.starts_with("//"))
        location.remove_prefix(1);
    const std::string path(location);
    // An entry has no file of its own, so for an archive it is the archive's existence that
    // decides. If "/my%20books/a.zip" is absent, the whole location is decoded, the entry's name
    // included.
    return IsAbsent(IsInArchive(path) ? ArchiveOf(path) : path) ? PercentDecoded(path) : path;
}

Result<Bytes> Read(const std::string& location) {
    return Required(ReadIfPresent(location), location);
}

Result<std::optional<Bytes>> ReadIfPresent(const std::string& location, std::uint64_t most) {
    if (paths::IsRemote(location))
        return Fail("cannot read {} without waiting for its server", location);
    const std::string path = ToPath(location);
    if (IsAbsent(path))
        return IsInArchive(path) ? ReadEntry(path, most) : std::nullopt;
    const auto size = Files::SizeOf(path);
    // When the size cannot be had, the check is passed over and `Files::Read` gives the outcome.
    if (const auto checked = size ? CheckSize(location, *size, most) : Result<>(); !checked)
        return Fail(checked);
    return Files::Read(path);
}

Result<std::optional<std::uint64_t>> SizeOf(const std::string& location) {
    if (paths::IsRemote(location))
        return Fail("cannot measure {} without waiting for its server", location);
    const std::string path = ToPath(location);
    if (!IsAbsent(path))
        return Files::SizeOf(path);
    if (!IsInArchive(path))
        return std::nullopt;
    const auto opened = OpenEntry(path);
    if (!opened)
        return Fail(opened);
    return *opened ? std::optional((*opened)->second.size) : std::nullopt;
}

Result<> CheckSize(std::string_view location, std::uint64_t size, std::uint64_t most) {
    // A file of exactly `most` bytes still passes.
    if (size <= most)
        return {};
    return Fail("cannot read {}: it has {} MB, more than the {} MB that it may have", location, Megabytes(size),
                Megabytes(most));
}

Result<Bytes> Required(Result<std::optional<Bytes>> read, std::string_view location) {
    if (!read)
        return Fail(read);
    if (!*read)
        return Fail("{} was not found", location);
    // `read` was taken by value, so its bytes can be moved out instead of copied.
    return **std::move(read);
}

} // namespace soma::locations
