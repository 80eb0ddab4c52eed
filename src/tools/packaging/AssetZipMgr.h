#pragma once

#include "engine/core/Object.h"
#include "engine/io/ZipFiles.h"
#include "tools/packaging/IZIP.h"

namespace soma {

class AssetZipMgr : public Object, public IZIP {
public:
    /// Each line of that file is a path that every main model must have, in any letter case.
    static std::string PackingListPath();

    AssetZipMgr();
    ~AssetZipMgr() override;

    void Init() override;
    Task<std::string> SelectZipFolder() override;
    Task<std::string> SelectUnzipFile() override;

    const std::vector<ZipFileInfo>& GetZipList(const std::string& path,
                                               const std::vector<ZipFileInfo>& pathChild) override;
    const std::vector<ZipFileInfo>& GetZipFileList() const override { return mMainItems; }
    void Clear() override;

    const std::string& ZipPath() const override { return mZipPath; }
    void SetZipPath(std::string path) override { mZipPath = std::move(path); }
    std::string FinalZipPath() const override;

    Result<> CompressMulti() override;
    Result<> Decompression() override;

    bool IsBusy() const override { return mRun.isBusy; }
    const std::string& Failure() const override { return mRun.failure; }
    const std::string& GetCurZipFileName() const override { return mRun.entry; }
    float GetSaveProcess() const override { return mRun.saveProcess; }
    float GetDecompProcess() const override { return mRun.decompProcess; }

    bool CompressMultiSuccess() const override { return mRun.isPacked; }
    void SetCompressMultiSuccess(bool success) override { mRun.isPacked = success; }
    const std::string& LoadZipTempPath() const override { return mRun.extractedFolder; }
    void SetLoadZipTempPath(std::string path) override { mRun.extractedFolder = std::move(path); }
    void Settle(const std::string& folder, bool loaded) override;

private:
    /// All that a new run starts afresh.
    struct Run {
        bool isBusy = false;
        std::string entry{};
        float saveProcess = 0;
        float decompProcess = 0;
        bool isPacked = false;
        std::string extractedFolder{};
        std::string failure{};
    };

    void Collect(const std::string& folder, const std::string& folderName, std::vector<ZipFileInfo>& items);
    Result<> CheckIdle() const;
    Result<> CheckComplete() const;

    void ShowSaveProgress(const zips::Progress& progress);
    void ShowExtractProgress(const zips::Progress& progress);
    void ZipSuccess();
    void LoadZip(const std::string& folder);
    void RunFailed(const std::string& reason);

    Run mRun;
    std::string mZipPath;
    std::string mPackageToExtract;
    std::vector<std::string> mRequired;

    std::string mMainFolder;
    std::vector<ZipFileInfo> mMainItems;
    std::vector<ZipFileInfo> mChildItems;
    /// A folder that could not be listed would be missing from the package.
    Result<> mListed;
};

} // namespace soma
