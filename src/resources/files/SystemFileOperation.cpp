#include "resources/files/SystemFileOperation.h"

#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/io/Paths.h"
#include "engine/io/WebLoader.h"

namespace soma {

std::optional<std::string> SystemFileOperation::ReadFile(const std::string& path, Presence presence) {
    return FileUtilExtensions::ReadFile(FullPath(path), presence);
}

Routine SystemFileOperation::ReadFileAsyn(std::string path, TextAction result, Presence presence) {
    const LoadingScope loading;
    if (!mRootPath.empty())
        path.erase(0, path.find_first_not_of('/'));
    const std::string fullPath = FullPath(path);
    Log::Info(" 文件路径2 ：{}", fullPath);
    if (paths::IsRemote(fullPath)) {
        result(FileUtilExtensions::TextOf(co_await WebLoader::FetchIfPresent(fullPath), fullPath, presence));
    } else {
        result(FileUtilExtensions::ReadFile(fullPath, presence));
        co_await NextFrame();
    }
}

std::string SystemFileOperation::FullPath(std::string_view path) {
    mRootPath.resize(paths::WithoutTrailingSeparators(mRootPath).size());
    return paths::IsRemote(path) ? std::string(path) : UnderRoot(path);
}

} // namespace soma
