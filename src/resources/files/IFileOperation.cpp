/*
 * Gives the reader interface its default forms on top of the virtual `ReadFile` and
 * `ReadFileAsyn`, and places paths under the root.
 */
#include "resources/files/IFileOperation.h"

namespace soma {

Task<std::optional<std::string>> IFileOperation::Read(std::string path, Presence presence) {
    std::optional<std::string> text;
    // The callback writes into this coroutine's frame, which lives until the awaited routine has
    // ended. If it is not raised, `text` stays empty.
    co_await ReadFileAsyn(path, [&text](const std::optional<std::string>& read) { text = read; }, presence);
    co_return text;
}

Result<std::optional<std::string>> IFileOperation::ReadOrFailure(const std::string& path, Presence presence) {
    return ReadFile(path, presence);
}

Task<Result<std::optional<std::string>>> IFileOperation::Fetch(std::string path, Presence presence) {
    // `Read` has already dropped the reason, so this default gives a success without text where a
    // read failed.
    co_return co_await Read(std::move(path), presence);
}

Result<> AbstractFileOperation::WriteFile(const std::string& path, std::string_view content) {
    return FileUtil::Write(UnderRoot(path), content);
}

std::string AbstractFileOperation::UnderRoot(std::string_view path) const {
    return mRootPath.empty() ? std::string(path) : fmt::format("{}/{}", mRootPath, path);
}

} // namespace soma
