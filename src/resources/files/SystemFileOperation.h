#pragma once

#include "resources/files/IFileOperation.h"

namespace soma {

/// Reads files and archive entries, and gives their text compacted by `FileUtil::Compress`.
class SystemFileOperation : public AbstractFileOperation {
public:
    explicit SystemFileOperation(std::string rootPath) : AbstractFileOperation(std::move(rootPath)) {}

    std::optional<std::string> ReadFile(const std::string& path, Presence presence = Presence::Required) override;
    Result<std::optional<std::string>> ReadOrFailure(const std::string& path,
                                                     Presence presence = Presence::Required) override;
    /// Also fetches http and https addresses. A local file is read at once, and the routine ends a frame later.
    Routine ReadFileAsyn(std::string path, TextAction result, Presence presence = Presence::Required) override;
    Task<Result<std::optional<std::string>>> Fetch(std::string path, Presence presence = Presence::Required) override;

private:
    std::string FullPath(std::string_view path);
    /// `FullPath` of a path that may start with "/" under the root, logged.
    std::string FetchedPath(std::string path);
};

} // namespace soma
