#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Result.h"

struct zip;

namespace soma {

struct ZipEntry {
    /// In UTF-8 and with "/" only. It comes from outside: pass it through `paths::Inside` before writing anything.
    std::string name;
    /// What the archive claims for the unpacked entry.
    std::uint64_t size = 0;
    bool isFolder = false;
    bool isLink = false;
    std::uint64_t index = 0;
    /// As stored in the archive.
    std::uint64_t packedSize = 0;
    /// Sealed with a password.
    bool isEncrypted = false;
};

/// What a read that failed found wrong with the archive.
enum class ZipFlaw {
    None,
    Checksum,
    Damaged, ///< Cut short, or broken in another way.
};

/// An open zip archive, for one thread at a time. Names are read as UTF-8 where they can be, else as GBK.
class ZipReader {
public:
    static Result<ZipReader> Open(const std::string& path);
    /// `archive` must outlive the reader.
    static Result<ZipReader> FromMemory(ByteView archive, const std::string& password = {});

    const std::vector<ZipEntry>& Entries() const { return mEntries; }
    /// "\" reads as "/"; leading and doubled "/" make no difference. Null when there is no such entry.
    const ZipEntry* Find(std::string_view name) const;

    /// Both fail if the entry's size or checksum is wrong.
    Result<Bytes> Read(const ZipEntry& entry);
    /// Hands the entry over piece by piece. A failure of `take` ends the reading.
    Result<> Read(const ZipEntry& entry, const std::function<Result<>(ByteView)>& take);
    /// What the last read found wrong; nothing after one that succeeded or whose `take` failed.
    ZipFlaw LastFlaw() const { return mFlaw; }

private:
    explicit ZipReader(zip* archive);
    /// Takes `archive` over. `label` names it in an error.
    static Result<ZipReader> Index(zip* archive, std::string_view label);

    std::unique_ptr<zip, void (*)(zip*)> mArchive;
    std::vector<ZipEntry> mEntries;
    ZipFlaw mFlaw = ZipFlaw::None;
};

} // namespace soma
