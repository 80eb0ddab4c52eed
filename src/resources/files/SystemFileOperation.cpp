/*
 * Resolves a path against the root, reads it from disk, an archive or the web, and passes the
 * result to `FileUtilExtensions` for its text and reports. The direct readers use `FullPath`, the
 * coroutines `FetchedPath`, which also accepts a leading slash. Addresses are fetched just by the
 * coroutines.
 */
#include "resources/files/SystemFileOperation.h"

#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/io/Locations.h"
#include "engine/io/Paths.h"
#include "engine/io/WebLoader.h"

namespace soma {

std::optional<std::string> SystemFileOperation::ReadFile(const std::string& path, Presence presence) {
    return FileUtilExtensions::ReadFile(FullPath(path), presence);
}

Result<std::optional<std::string>> SystemFileOperation::ReadOrFailure(const std::string& path, Presence presence) {
    const std::string fullPath = FullPath(path);
    return FileUtilExtensions::TextOrFailure(locations::ReadIfPresent(fullPath, locations::MostRecordBytes), fullPath,
                                             presence);
}

Routine SystemFileOperation::ReadFileAsyn(std::string path, TextAction result, Presence presence) {
    // Lives in the coroutine's frame, so it spans the waits below and ends with the routine.
    const LoadingScope loading;
    const std::string fullPath = FetchedPath(std::move(path));
    if (paths::IsRemote(fullPath)) {
        result(FileUtilExtensions::TextOf(co_await WebLoader::FetchIfPresent(fullPath), fullPath, presence));
    } else {
        // The callback runs before the wait, so a caller may have its text while the routine is
        // still pending.
        result(FileUtilExtensions::ReadFile(fullPath, presence));
        co_await NextFrame();
    }
}

Task<Result<std::optional<std::string>>> SystemFileOperation::Fetch(std::string path, Presence presence) {
    const LoadingScope loading;
    const std::string fullPath = FetchedPath(std::move(path));
    if (paths::IsRemote(fullPath))
        co_return FileUtilExtensions::TextOrFailure(co_await WebLoader::FetchIfPresent(fullPath), fullPath, presence);
    // Read before the frame is awaited, so the text is that of the file at the time of the call's
    // start, not a frame later.
    auto text = FileUtilExtensions::TextOrFailure(locations::ReadIfPresent(fullPath, locations::MostRecordBytes),
                                                  fullPath, presence);
    co_await NextFrame();
    co_return text;
}

std::string SystemFileOperation::FetchedPath(std::string path) {
    // Under a root "/a.txt" becomes "a.txt", and a path of slashes alone becomes empty. Without a
    // root the slash stays, as it makes the path absolute.
    if (!mRootPath.empty())
        path.erase(0, path.find_first_not_of('/'));
    std::string fullPath = FullPath(path);
    Log::Info(" 文件路径2 ：{}", fullPath);
    return fullPath;
}

std::string SystemFileOperation::FullPath(std::string_view path) {
    // Shortens the stored root itself, so `RootPath` gives the shorter form afterwards. The root
    // "data/" and "a.txt" give "data/a.txt" with one slash.
    mRootPath.resize(paths::WithoutTrailingSeparators(mRootPath).size());
    return paths::IsRemote(path) ? std::string(path) : UnderRoot(path);
}

} // namespace soma
