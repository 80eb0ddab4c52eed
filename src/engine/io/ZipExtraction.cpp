/*
 * Unpacks a zip archive into a folder, one entry or all of them. ExtractAll first has Judge go
 * through the whole list, so an archive refused there leaves the disk untouched; then it writes
 * the entries one after another straight to their places. Extract makes no such judgement and
 * writes its file by way of Files::WriteWith. Both find the place through PlaceOf, which turns
 * away links and names that paths::Inside does not accept, and both unpack with Unpack.
 */
#include <algorithm>
#include <climits>
#include <fstream>
#include <set>

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/ZipFiles.h"

namespace soma::zips {
namespace {

Result<std::string> PlaceOf(const ZipEntry& entry, const std::string& folder) {
    // A link could lead a later entry out of the folder, though its own name lies inside.
    if (entry.isLink)
        return Fail("cannot unpack {}: it is a link", entry.name);
    return paths::Inside(folder, entry.name);
}

/// Creates the entry's folder, or the one that it goes into.
Result<std::string> PreparePlace(const ZipEntry& entry, const std::string& folder) {
    const auto place = PlaceOf(entry, folder);
    if (!place)
        return place;
    if (const auto made = Files::CreateFolder(entry.isFolder ? *place : paths::Parent(*place)); !made)
        return Fail(made);
    return place;
}

// Writes piece by piece and stops reading at the first write that fails. A file that could not be
// opened shows up the same way, or for an empty entry in the test at the end.
Result<> Unpack(ZipReader& archive, const ZipEntry& entry, const std::string& path, const ProgressHandler& report) {
    std::ofstream file(path, std::ios::binary);
    const auto written = [&] { return file ? Result<>() : Fail("cannot write {}", path); };
    Progress progress{entry.name, 0, entry.size};
    const Result<> read = archive.Read(entry, [&](ByteView piece) {
        file << AsText(piece);
        progress.transferred += piece.size();
        if (report)
            report(progress);
        return written();
    });
    // Closing writes out what the stream still buffers, so the last bytes can fail here; hence the
    // second test. An error of the reading goes first.
    file.close();
    return read ? written() : read;
}

std::unexpected<Refusal> Refuse(Refusal::Cause cause, std::string detail) {
    return std::unexpected(Refusal{cause, std::move(detail)});
}

/// What can be told of one entry from its name and what the archive says of it.
std::expected<void, Refusal> JudgeEntry(const ZipEntry& entry, const std::string& place, const Bounds& bounds) {
    using enum Refusal::Cause;
    const std::string name = paths::Normalize(entry.name);
    // The slash keeps out neighbours that merely begin alike: with the root "data", "data/a"
    // passes and "data2/a" does not.
    if (!bounds.root.empty() && name != bounds.root && !name.starts_with(bounds.root + "/"))
        return Refuse(OutsideRoot,
                      fmt::format("cannot unpack {}: it lies outside the folder \"{}\"", entry.name, bounds.root));
    if (entry.isEncrypted)
        return Refuse(Encrypted, fmt::format("cannot unpack {}: it is sealed with a password", entry.name));
    const auto parts = strings::Split(place, '/');
    // PATH_MAX counts the closing null and NAME_MAX does not, hence `>=` for the path and `>` for
    // its parts.
    if (place.size() >= PATH_MAX || std::ranges::any_of(parts, [](auto& part) { return part.size() > NAME_MAX; }))
        return Refuse(NameTooLong, fmt::format("cannot unpack {}: its name is too long", entry.name));
    // Small entries are let off, as they may pack very well. The division rounds down: with a most
    // of 100, 1009000 bytes packed in 10000 pass as 100, and 1010000 are refused as 101. A packed
    // size of 0 counts as 1.
    if (entry.size > bounds.ratioFrom && entry.size / std::max<std::uint64_t>(entry.packedSize, 1) > bounds.mostRatio)
        return Refuse(TooLarge, fmt::format("cannot unpack {}: its {} bytes are packed in {}", entry.name, entry.size,
                                            entry.packedSize));
    return {};
}

/// Everything that can be known before a byte is written: names, repeats, sizes and the disk's room.
std::expected<void, Refusal> Judge(const ZipReader& archive, const std::string& folder, const Bounds& bounds) {
    using enum Refusal::Cause;
    std::set<std::string> names;
    std::uint64_t total = 0;
    for (const ZipEntry& entry : archive.Entries()) {
        const auto place = PlaceOf(entry, folder);
        // PlaceOf fails for either reason with just a text, so the entry itself tells which cause
        // to give.
        if (!place)
            return Refuse(entry.isLink ? Link : LeavesFolder, place.error());
        // Made absolute because the limit on length is for the full path, not for the name in the
        // archive.
        if (auto judged = JudgeEntry(entry, Files::Absolute(*place), bounds); !judged)
            return judged;
        // A second file would overwrite the first, while a repeated folder does no harm. Names are
        // compared normalized, so two spellings of one path count as a repeat.
        if (!entry.isFolder && !names.insert(paths::Normalize(entry.name)).second)
            return Refuse(Repeated, fmt::format("the archive holds {} more than once", entry.name));
        total += entry.size;
    }
    if (total > bounds.mostBytes)
        return Refuse(TooLarge, fmt::format("the archive unpacks to {} bytes, more than {}", total, bounds.mostBytes));
    // The folder may not exist yet, and then its parent is asked. If the room cannot be told, this
    // test is passed over. `spareBytes` must stay free: 900 bytes with 200 to spare do not fit
    // into 1000.
    const auto left = Files::SpaceLeft(Files::IsFolder(folder) ? folder : paths::Parent(folder));
    if (left && total + bounds.spareBytes > *left)
        return Refuse(NoSpace,
                      fmt::format("the archive unpacks to {} bytes, and {} has {} left", total, folder, *left));
    return {};
}

} // namespace

Result<> Extract(ZipReader& archive, const ZipEntry& entry, const std::string& folder) {
    const auto place = PreparePlace(entry, folder);
    if (!place)
        return Fail(place);
    if (entry.isFolder)
        return {};
    return Files::WriteWith(*place,
                            [&](const std::string& temporary) { return Unpack(archive, entry, temporary, {}); });
}

// A failure after the judging ends the work at that entry and leaves the earlier ones in the
// folder.
std::expected<void, Refusal> ExtractAll(ZipReader& archive, const std::string& folder, const Bounds& bounds,
                                        const ProgressHandler& progress) {
    using enum Refusal::Cause;
    if (auto judged = Judge(archive, folder, bounds); !judged)
        return judged;
    for (const ZipEntry& entry : archive.Entries()) {
        // A part of the path that looks like a temporary name could later be swept away as a dead
        // process's leftover, so such an entry is skipped without an error.
        if (std::ranges::any_of(strings::Split(entry.name, '/'), Files::IsTemporary))
            continue;
        const auto place = PreparePlace(entry, folder);
        // Judge has already accepted the place, so a failure here is put down to the disk.
        if (!place)
            return std::unexpected(Refusal{Disk, place.error()});
        if (entry.isFolder)
            continue;
        if (auto unpacked = Unpack(archive, entry, *place, progress); !unpacked) {
            // No flaw means that the archive was read well and the writing failed, be it within a
            // piece or on closing.
            const ZipFlaw flaw = archive.LastFlaw();
            return std::unexpected(Refusal{flaw == ZipFlaw::Checksum  ? Checksum
                                           : flaw == ZipFlaw::Damaged ? Damaged
                                                                      : Disk,
                                           unpacked.error()});
        }
    }
    return {};
}

} // namespace soma::zips
