/*
 * Wraps file system calls so that failures come back as a `Result` whose message names the path.
 * Whole-file writes and copies go through `WriteWith`: a temporary file beside the resolved target
 * is filled, then `Commit` syncs it and renames it over the target. `Append` writes in place
 * instead. Yes-or-no questions such as `IsFile` swallow errors and answer false.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Strings.h"
#include "engine/core/Threads.h"
#include "engine/io/OpenFile.h"
#include "engine/io/Temporaries.h"
#include "engine/io/WriteFaults.h"

namespace soma {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// The default argument reads `errno` at the call, so no other system call may come between the
// failure and this.
std::unexpected<std::string> Cannot(std::string_view verb, const std::string& path,
                                    std::error_code error = LastError()) {
    return Fail("cannot {} {}: {}", verb, path, error.message());
}

Result<> Outcome(std::string_view verb, const std::string& path, const std::error_code& error) {
    return error ? Cannot(verb, path, error) : Result<>();
}

/// Writing through a link must replace its target and leave the link.
fs::path Resolved(const std::string& path) {
    std::error_code error;
    // The last parts of the path need not exist, so a new file resolves too. On an error the path
    // is used as it was given.
    const fs::path resolved = fs::weakly_canonical(Files::Absolute(path), error);
    return error ? fs::path(path) : resolved;
}

std::string TemporaryBeside(const fs::path& target) {
    return temporaries::NewName(target.parent_path(), ".tmp");
}

bool Commit(const std::string& temporary, const fs::path& target) {
    // The new file takes over the old one's permission bits: mode 0100640 & 0777 leaves 0640.
    // Where there was no old file, the temporary file's own mode stays.
    if (struct stat old; stat(target.c_str(), &old) == 0)
        chmod(temporary.c_str(), old.st_mode & 0777);
    // Synced before the rename, or a power cut could leave the target's name on a file whose data
    // never reached the disk. Reopening is enough, as a sync covers the file's data whoever wrote
    // it.
    if (write_faults::Strike() || !OpenFile(temporary, O_RDONLY).Sync() || write_faults::Strike() ||
        rename(temporary.c_str(), target.c_str()) != 0)
        return false;
    temporaries::SyncFolder(target.parent_path());
    return true;
}

Result<> CopyFile(const std::string& from, const std::string& to) {
    return Files::WriteWith(
        to,
        [&](const std::string& temporary) {
            std::error_code error;
            // `WriteWith` has already created the temporary file, so the copy must be allowed to
            // overwrite it.
            fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, error);
            return Outcome("copy", from, error);
        },
        Files::Parents::Create);
}

/// Reading a large file is mostly page faults. Asking for all the pages at once costs a third as much as taking them
/// one by one; huge pages cost more, and vary, where the memory must first be compacted for them. Pieces of the buffer
/// take their pages side by side.
Bytes NewBuffer(std::size_t size) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    Bytes bytes;
    // Reserving fixes the address, so the later `resize` keeps the pages taken here.
    bytes.reserve(size);
    const auto first = reinterpret_cast<std::uintptr_t>(bytes.data());
    Workers::ForEachPiece(size, [&](std::size_t offset, std::size_t length) {
        // Only whole pages inside the piece: with 4096-byte pages, a buffer at address 100 and a
        // piece of 10000 bytes at offset 0, this gives 4096 to 8192. Rounding outwards would reach
        // memory beyond the piece. A page that lies across two pieces is left by both and comes
        // when it is touched.
        const auto start = (first + offset + page - 1) / page * page;
        const auto end = (first + offset + length) / page * page;
        // Older kernels do not know the advice, and then the pages come as they are touched.
        if (end > start)
            madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
    });
    bytes.resize(size);
    return bytes;
}

} // namespace

Result<Bytes> Files::Read(const std::string& path) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    struct stat status;
    if (!file.GetStatus(status))
        return Cannot("read", path);
    // For pipes and devices `st_size` does not tell how much there is to read.
    if (!S_ISREG(status.st_mode))
        return Fail("cannot read {}: it is not a file", path);
    Bytes bytes = NewBuffer(status.st_size);
    if (!file.ReadInPieces(bytes))
        return Cannot("read", path);
    return bytes;
}

Result<std::string> Files::ReadText(const std::string& path) {
    const auto bytes = Read(path);
    if (!bytes)
        return Fail(bytes);
    // Copied, as the view points into `bytes`, which ends with this call.
    return std::string(strings::WithoutByteOrderMark(AsText(*bytes)));
}

Result<> Files::Write(const std::string& path, ByteView bytes, Parents parents) {
    return WriteWith(
        path,
        [&](const std::string& temporary) {
            // The file closes only at the end of the full expression, after `Cannot` has read
            // `errno`.
            return OpenFile(temporary, O_WRONLY).Write(bytes) ? Result<>() : Cannot("write", path);
        },
        parents);
}

Result<> Files::Write(const std::string& path, std::string_view text, Parents parents) {
    return Write(path, AsBytes(text), parents);
}

Result<> Files::WriteWith(const std::string& path, const std::function<Result<>(const std::string&)>& fill,
                          Parents parents) {
    if (paths::FileName(path).empty())
        return Fail("cannot write \"{}\": it names no file", path);
    if (parents == Parents::Create)
        if (const auto made = CreateFolder(paths::Parent(Absolute(path))); !made)
            return made;
    const fs::path target = Resolved(path);
    temporaries::SweepDead(target.parent_path());
    const std::string temporary = TemporaryBeside(target);
    // Creates the empty file for `fill` and closes it at once. `O_NOFOLLOW` makes this fail where
    // the name is already a link.
    if (!OpenFile(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW).IsOpen())
        return Cannot("write", path);
    Result<> written = fill(temporary);
    if (written && !Commit(temporary, target))
        written = Cannot("write", path);
    // The temporary file is still there whether `fill` or `Commit` failed, since a failed `Commit`
    // has not renamed it.
    if (!written)
        unlink(temporary.c_str());
    return written;
}

Result<> Files::Append(const std::string& path, std::string_view text) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
    return file.Write(AsBytes(text)) && file.Sync() ? Result<>() : Cannot("write", path);
}

Result<std::uint64_t> Files::SpaceLeft(const std::string& folder) {
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    if (error)
        return Fail("cannot tell the space left in {}: {}", folder, error.message());
    return space.available;
}

bool Files::Exists(const std::string& path) {
    std::error_code ignored;
    const fs::file_type type = fs::symlink_status(path, ignored).type();
    // A status that cannot be read gives `none`, which counts as missing.
    return type != fs::file_type::not_found && type != fs::file_type::none;
}

bool Files::IsLink(const std::string& path) {
    std::error_code ignored;
    return fs::is_symlink(path, ignored);
}

bool Files::IsFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool Files::IsFolder(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

Result<std::uint64_t> Files::SizeOf(const std::string& path) {
    std::error_code error;
    const std::uint64_t size = fs::file_size(path, error);
    if (error)
        return Cannot("read", path, error);
    return size;
}

Result<std::vector<FolderEntry>> Files::List(const std::string& folder, Depth depth) {
    std::vector<FolderEntry> entries;
    std::error_code error;
    for (fs::recursive_directory_iterator at(folder, error), end; !error && at != end; at.increment(error)) {
        // Asked again at every entry, as each advance sets the flag anew.
        if (depth == Depth::Top)
            at.disable_recursion_pending();
        const std::string path = at->path();
        entries.push_back({at->path().lexically_relative(folder), path, IsFolder(path), SizeOf(path).value_or(0)});
    }
    // An error part-way drops the entries gathered so far.
    if (error)
        return Cannot("list", folder, error);
    // `Copy` relies on this order: "sub" sorts before "sub/a.txt", so a folder is made before what
    // it holds.
    std::ranges::sort(entries, {}, &FolderEntry::name);
    return entries;
}

Result<> Files::CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return Outcome("create", path, error);
}

Result<std::string> Files::CreateUniqueFolder(const std::string& prefix) {
    std::string path = prefix + "XXXXXX";
    if (!mkdtemp(path.data()))
        return Cannot("create", path);
    // `mkdtemp` creates the folder for its owner only.
    chmod(path.c_str(), 0755);
    return path;
}

Result<std::string> Files::CreateWorkFolder(const std::string& parent) {
    temporaries::SweepDead(parent);
    return CreateUniqueFolder(temporaries::NewName(parent, "-"));
}

bool Files::IsTemporary(std::string_view name) {
    return temporaries::IsTemporary(name);
}

Result<> Files::Copy(const std::string& from, const std::string& to) {
    if (!IsFolder(from))
        return CopyFile(from, to);
    const auto entries = List(from, Depth::All);
    if (!entries)
        return Fail(entries);
    Result<> copied = CreateFolder(to);
    // Stops at the first failure and leaves in place what was copied until then.
    for (auto entry = entries->begin(); copied && entry != entries->end(); ++entry) {
        const std::string target = fs::path(to) / entry->name;
        copied = entry->isFolder ? CreateFolder(target) : CopyFile(entry->path, target);
    }
    return copied;
}

Result<> Files::Rename(const std::string& from, const std::string& to) {
    if (write_faults::Strike())
        return Cannot("move to", to);
    std::error_code error;
    fs::rename(from, to, error);
    return Outcome("move to", to, error);
}

Result<> Files::Exchange(const std::string& first, const std::string& second) {
    if (write_faults::Strike())
        return Cannot("exchange with", second);
    if (renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0)
        return {};
    // These codes can mean that the swap is not supported here, so the slower way is tried; any
    // other error ends the call.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return Cannot("exchange with", second);
    // Some file systems, such as NFS, cannot swap at once; there `second` is missing for a moment. Parked, it is no
    // temporary file: a kill may leave the only copy there.
    static std::atomic<int> count = 0;
    // Beside `second`, so that the renames stay within one file system. The process id and the
    // counter keep the names of parallel calls apart.
    const std::string parked =
        Resolved(second).parent_path() / fmt::format(".parked-{}-{}-{}", paths::FileName(second), getpid(), ++count);
    if (rename(second.c_str(), parked.c_str()) != 0)
        return Cannot("exchange with", second);
    if (rename(first.c_str(), second.c_str()) != 0) {
        // Made before the rename back, which may change `errno`.
        const Result<> failed = Cannot("exchange with", second);
        rename(parked.c_str(), second.c_str());
        return failed;
    }
    // When this fails, `second` already has its new content, and its old content stays under the
    // parked name.
    if (rename(parked.c_str(), first.c_str()) != 0)
        return Cannot("exchange with", first);
    return {};
}

Result<> Files::Remove(const std::string& path) {
    std::error_code error;
    // A missing path makes `remove` return false without setting an error.
    fs::remove(path, error);
    return Outcome("remove", path, error);
}

Result<> Files::RemoveAll(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return Outcome("remove", path, error);
}

} // namespace soma
