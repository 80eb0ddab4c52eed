#pragma once

#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/core/Routine.h"

namespace soma {

/// A file or folder to pack.
struct ZipFileInfo {
    /// Its full path.
    std::string name;
    /// The model folder that holds it, and that folder's name.
    std::string parentPath;
    std::string parentFoldName;
};

/// The packaging service. It does one run at a time, on a worker; windows poll it in every frame. Main thread only.
class IZIP {
public:
    /// The preference that holds the folder for all packages; without it each goes beside its model.
    static constexpr std::string_view SaveFolderKey = "ZipSavePath";

    virtual ~IZIP() = default;

    /// Reads the list of what every package must hold.
    virtual void Init() = 0;
    /// Asks for a file and gives its folder; empty when cancelled.
    virtual Task<std::string> SelectZipFolder() = 0;
    /// Asks for the package that `Decompression` will open. When cancelled it gives the dialog's first folder.
    virtual Task<std::string> SelectUnzipFile() = 0;

    /// Adds the items of a model folder and of its sub-models to those that will be packed, and gives the former.
    virtual const std::vector<ZipFileInfo>& GetZipList(const std::string& path,
                                                       const std::vector<ZipFileInfo>& pathChild) = 0;
    virtual const std::vector<ZipFileInfo>& GetZipFileList() const = 0;
    virtual void Clear() = 0;

    virtual const std::string& ZipPath() const = 0;
    virtual void SetZipPath(std::string path) = 0;
    /// Where the package will be: `ZipPath`, or its file name in the save folder if one is set.
    virtual std::string FinalZipPath() const = 0;

    // These two fail if the run cannot begin. What goes wrong later is in `Failure`. Both kinds are logged.
    virtual Result<> CompressMulti() = 0;
    virtual Result<> Decompression() = 0;

    virtual bool IsBusy() const = 0;
    /// Why the last run failed; empty if it did not.
    virtual const std::string& Failure() const = 0;
    /// The entry in hand, and how far it has come: a whole number from 0 to 100.
    virtual const std::string& GetCurZipFileName() const = 0;
    virtual float GetSaveProcess() const = 0;
    virtual float GetDecompProcess() const = 0;

    // Set when a run has succeeded, and reset by whoever acts on that.
    virtual bool CompressMultiSuccess() const = 0;
    virtual void SetCompressMultiSuccess(bool success) = 0;
    virtual const std::string& LoadZipTempPath() const = 0;
    virtual void SetLoadZipTempPath(std::string path) = 0;
    /// After the extracted folder has been loaded, or has failed to: keeps it, or brings back the folder it replaced.
    virtual void Settle(const std::string& folder, bool loaded) = 0;
};

} // namespace soma
