#include <algorithm>
#include <fstream>

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/ZipFiles.h"

namespace soma::zips {
namespace {

Result<std::string> PlaceOf(const ZipEntry& entry, const std::string& folder) {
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
    file.close();
    return read ? written() : read;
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

std::expected<void, Refusal> ExtractAll(ZipReader& archive, const std::string& folder,
                                        const ProgressHandler& progress) {
    using enum Refusal::Cause;
    for (const ZipEntry& entry : archive.Entries())
        if (const auto place = PlaceOf(entry, folder); !place)
            return std::unexpected(Refusal{entry.isLink ? Link : LeavesFolder, place.error()});
    for (const ZipEntry& entry : archive.Entries()) {
        if (std::ranges::any_of(strings::Split(entry.name, '/'), Files::IsTemporary))
            continue;
        const auto place = PreparePlace(entry, folder);
        if (!place)
            return std::unexpected(Refusal{Disk, place.error()});
        if (entry.isFolder)
            continue;
        if (auto unpacked = Unpack(archive, entry, *place, progress); !unpacked) {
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
