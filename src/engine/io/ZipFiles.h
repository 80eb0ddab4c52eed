#pragma once

#include "engine/io/Zip.h"

// Between zip archives and the disk, from any thread. Files pass through in pieces, so their size costs no memory.
namespace soma::zips {

struct Item {
    /// In the archive.
    std::string name;
    /// A file, or a folder that goes in with all it holds.
    std::string path;
};

/// How far one entry has come, in bytes. An empty entry reports nothing.
struct Progress {
    std::string entry;
    std::uint64_t transferred = 0;
    std::uint64_t total = 0;

    int Percent() const { return total == 0 ? 0 : static_cast<int>(transferred * 100 / total); }
};
using ProgressHandler = std::function<void(const Progress&)>;

/// Replaces `path` only once the new archive is whole. Names are flagged as UTF-8. An item, and all that it holds,
/// must lead within the folder that holds it once links are followed: a link to a file there is packed as that file,
/// and one that leads out, or to a folder that is being packed around it, fails the archive.
[[nodiscard]] Result<> Write(const std::string& path, const std::vector<Item>& items,
                             const ProgressHandler& progress = {});
/// An archive of one entry.
Result<Bytes> WriteToMemory(const std::string& name, ByteView content);

/// Why `ExtractAll` stopped, and the detail for the log, which names the entry.
struct Refusal {
    enum class Cause {
        Link,
        LeavesFolder, ///< A name that is rooted, or climbs out with "..".
        OutsideRoot,  ///< A name that is not below `Bounds::root`.
        Repeated,     ///< Two entries with one name.
        Encrypted,    ///< Sealed with a password, which a package never is.
        NameTooLong,  ///< A part of a name, or the whole path, that the file system cannot hold.
        TooLarge,     ///< More than `Bounds` allow, in all or for the size an entry is packed in.
        NoSpace,      ///< More than the disk has left.
        Checksum,
        Damaged,
        Disk, ///< Writing failed.
    };
    Cause cause;
    std::string detail;
};

/// What an archive may unpack to, judged on the sizes it declares before anything is written; the reading holds
/// each entry to its declared size.
struct Bounds {
    /// The top folder that every entry must lie in; empty for any.
    std::string root;
    /// All entries together, in bytes.
    std::uint64_t mostBytes = std::uint64_t{16} << 30;
    /// How many times its packed size an entry may grow, once it is larger than `ratioFrom` bytes.
    std::uint64_t mostRatio = 200;
    std::uint64_t ratioFrom = 1 << 20;
    /// What must stay free on the disk after unpacking.
    std::uint64_t spareBytes = 64 << 20;
};

/// Puts one entry below `folder`, replacing a file whole or not at all. A link, or a name that leads out, is refused.
[[nodiscard]] Result<> Extract(ZipReader& archive, const ZipEntry& entry, const std::string& folder);
/// Fills a folder that is new and empty, without waiting for the disk; drop the folder after a failure. Nothing is
/// written if any entry is refused. Temporary files of `Files::Write` that an archive may hold are left out.
[[nodiscard]] std::expected<void, Refusal> ExtractAll(ZipReader& archive, const std::string& folder,
                                                      const Bounds& bounds = {}, const ProgressHandler& progress = {});

} // namespace soma::zips
