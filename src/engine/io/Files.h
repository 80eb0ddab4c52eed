#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/io/Paths.h"

namespace soma {

struct FolderEntry {
    std::string name; ///< From the folder that was listed: "a.txt", or "sub/a.txt".
    std::string path;
    bool isFolder = false;
    std::uint64_t size = 0; ///< In bytes; 0 for a folder.
};

/// The disk, from any thread. A name from outside goes through `paths::Inside` first.
class Files {
public:
    enum class Depth { Top, All };

    static Result<Bytes> Read(const std::string& path);
    /// Without a byte-order mark.
    static Result<std::string> ReadText(const std::string& path);

    /// Whether a write makes the missing folders on the way to its file, or fails without them.
    enum class Parents { MustExist, Create };

    /// Whatever happens, the file is afterwards either as it was or wholly new. The temporary file is written beside
    /// it, and what processes that have died left there is removed first, once a `FileSet` they left half replaced
    /// there is finished. Files that must change together go in a `FileSet`.
    [[nodiscard]] static Result<> Write(const std::string& path, ByteView bytes, Parents parents = Parents::MustExist);
    [[nodiscard]] static Result<> Write(const std::string& path, std::string_view text,
                                        Parents parents = Parents::MustExist);
    /// The same promise for a writer that needs a file name: `fill` writes the empty temporary file it is given.
    [[nodiscard]] static Result<> WriteWith(const std::string& path,
                                            const std::function<Result<>(const std::string& temporary)>& fill,
                                            Parents parents = Parents::MustExist);
    /// Creates a missing file.
    [[nodiscard]] static Result<> Append(const std::string& path, std::string_view text);

    static bool IsFile(const std::string& path);
    static bool IsFolder(const std::string& path);
    /// Anything by that name, a link that leads nowhere included.
    static bool Exists(const std::string& path);
    /// A symbolic link itself, whatever it leads to.
    static bool IsLink(const std::string& path);
    static Result<std::uint64_t> SizeOf(const std::string& path);
    /// Normalised, and from the working folder if it was relative.
    static std::string Absolute(const std::string& path);
    /// Bytes that an unprivileged writer may still put in the file system of `folder`.
    static Result<std::uint64_t> SpaceLeft(const std::string& folder);
    /// Whether `path` leads to a place below `folder` once every link on the way, in either, has been followed: the
    /// judge for a name from outside that is then read from a folder that came from outside too.
    static bool LeadsWithin(const std::string& folder, const std::string& path);
    /// The place of `name` in `folder`, as `paths::Inside` gives it, once `LeadsWithin` holds for it too. A location on
    /// a server or in an archive has no links to follow, and is judged by its text.
    static Result<std::string> Inside(const std::string& folder, std::string_view name);
    /// Files and folders, sorted by name. Links to folders are listed but not entered.
    static Result<std::vector<FolderEntry>> List(const std::string& folder, Depth depth = Depth::Top);

    /// With its missing parents. One that exists is no failure.
    [[nodiscard]] static Result<> CreateFolder(const std::string& path);
    /// A new empty folder named `prefix` and six random characters.
    static Result<std::string> CreateUniqueFolder(const std::string& prefix);
    /// A new empty folder in `parent` for work that is moved out or dropped when done. It is named as the temporary
    /// files are, so nothing packs it, and it is removed as they are once its process has died.
    static Result<std::string> CreateWorkFolder(const std::string& parent);
    /// Whether a file name is that of a temporary file or work folder of `Write` or `CreateWorkFolder`, in this process
    /// or any other, or of a file that a library made beside such a file.
    static bool IsTemporary(std::string_view name);
    /// A file, or a folder with all it holds, into folders that are made when missing. Each file is replaced as by
    /// `Write`.
    [[nodiscard]] static Result<> Copy(const std::string& from, const std::string& to);
    /// Within one file system. Replaces a file or an empty folder.
    [[nodiscard]] static Result<> Rename(const std::string& from, const std::string& to);
    /// Swaps two files or folders within one file system. Where it can, at once: nobody ever finds either name missing.
    [[nodiscard]] static Result<> Exchange(const std::string& first, const std::string& second);
    /// A file or an empty folder. One that is missing is no failure.
    static Result<> Remove(const std::string& path);
    /// A file, or a folder with all it holds.
    static Result<> RemoveAll(const std::string& path);
};

} // namespace soma
