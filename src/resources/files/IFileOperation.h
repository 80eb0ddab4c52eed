#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "resources/files/FileUtil.h"

namespace soma {

/// The registered reader and writer of text files. Paths are taken from the root, or as they are when that is empty;
/// the model loaders empty it for good, so pass full paths.
class IFileOperation {
public:
    using TextAction = Action<const std::optional<std::string>&>;

    virtual ~IFileOperation() = default;

    virtual const std::string& RootPath() const = 0;
    virtual void SetRootPath(std::string rootPath) = 0;

    /// Nothing when the file cannot be read.
    virtual std::optional<std::string> ReadFile(const std::string& path, Presence presence = Presence::Required) = 0;
    /// As `ReadFile`, but a failure is given back as `Fetch` gives it.
    virtual Result<std::optional<std::string>> ReadOrFailure(const std::string& path,
                                                             Presence presence = Presence::Required);
    /// `result` is raised also after a failure.
    virtual Routine ReadFileAsyn(std::string path, TextAction result, Presence presence = Presence::Required) = 0;
    /// Replaces the file whole or not at all.
    [[nodiscard]] virtual Result<> WriteFile(const std::string& path, std::string_view content) = 0;

    /// `ReadFileAsyn` for a routine that wants the text as a value.
    Task<std::optional<std::string>> Read(std::string path, Presence presence = Presence::Required);
    /// As `Read`, but a failure is given back for the caller to tell, as it may tell many alike as one. A service
    /// that logs its own failures gives none.
    virtual Task<Result<std::optional<std::string>>> Fetch(std::string path, Presence presence = Presence::Required);
};

class AbstractFileOperation : public Object, public IFileOperation {
public:
    explicit AbstractFileOperation(std::string rootPath = {}) : mRootPath(std::move(rootPath)) {}

    const std::string& RootPath() const override { return mRootPath; }
    void SetRootPath(std::string rootPath) override { mRootPath = std::move(rootPath); }
    Result<> WriteFile(const std::string& path, std::string_view content) override;

protected:
    std::string UnderRoot(std::string_view path) const;

    std::string mRootPath;
};

} // namespace soma
