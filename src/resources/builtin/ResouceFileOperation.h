#pragma once

#include "resources/files/IFileOperation.h"

namespace soma {

/// Reads the text assets of the built-in resource folder, as they are. A path's extension makes no difference.
class ResouceFileOperation : public AbstractFileOperation {
public:
    explicit ResouceFileOperation(std::string rootPath) : AbstractFileOperation(std::move(rootPath)) {}

    std::optional<std::string> ReadFile(const std::string& path, Presence presence = Presence::Required) override;
    Routine ReadFileAsyn(std::string path, TextAction result, Presence presence = Presence::Required) override;

private:
    std::string AssetPath(const std::string& path) const;
};

} // namespace soma
