#include "tools/packaging/AssetZipMgr.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/FileDialog.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Preferences.h"
#include "tools/packaging/ZipUtils.h"
#include "ui/UIEventCode.h"

namespace soma {
namespace {

constexpr const char* ModelFolderKey = "ZipPath";
constexpr const char* PackageFolderKey = "UnzipPath";

/// `entry` is a path in lower case.
bool Holds(const std::string& folder, const std::string& entry) {
    const auto contents = Files::List(folder, Files::Depth::All).value_or(std::vector<FolderEntry>());
    return std::ranges::any_of(contents, [&](const FolderEntry& found) { return strings::Lower(found.name) == entry; });
}

bool IsEmptyFolder(const FolderEntry& entry) {
    const auto contents = Files::List(entry.path);
    return contents && contents->empty();
}

Result<> Refuse(const std::string& reason) {
    Log::Error("{}", reason);
    return Fail("{}", reason);
}

} // namespace

AssetZipMgr::AssetZipMgr() {
    Log::Info("===start()====");
    ZipUtils::SaveProgress.Add(this, &AssetZipMgr::ShowSaveProgress);
    ZipUtils::ExtractProgress.Add(this, &AssetZipMgr::ShowExtractProgress);
    ZipUtils::CompressMultiSuccessAction = {this, &AssetZipMgr::ZipSuccess};
    ZipUtils::DecompressionSuccessAction = {this, &AssetZipMgr::LoadZip};
    ZipUtils::FailureAction = {this, &AssetZipMgr::RunFailed};
}

AssetZipMgr::~AssetZipMgr() {
    Log::Info("===clear()====");
    ZipUtils::SaveProgress.RemoveAll(this);
    ZipUtils::ExtractProgress.RemoveAll(this);
}

std::string AssetZipMgr::PackingListPath() {
    return paths::Join(Folders::StreamingAssets(), "modelConfigItem.dat");
}

void AssetZipMgr::Init() {
    const std::string path = PackingListPath();
    if (!Files::IsFile(path)) {
        if (const auto made = Files::Write(path, ""); !made)
            Log::Warning("{}", made.error());
        return;
    }
    const auto text = Files::ReadText(path);
    if (!text)
        return Log::Warning("{}", text.error());
    Log::Info("配置项：{}", *text);
    mRequired.clear();
    for (const std::string& line : strings::Split(*text, '\n')) {
        const std::string entry = strings::Lower(strings::Trim(line));
        if (!entry.empty() && std::ranges::find(mRequired, entry) == mRequired.end())
            mRequired.push_back(entry);
    }
}

Task<std::string> AssetZipMgr::SelectZipFolder() {
    return ZipUtils::OpenFolderOfFile(ModelFolderKey, FileDialog::Filter("Manifest文件(*.dat)", "*.dat"));
}

Task<std::string> AssetZipMgr::SelectUnzipFile() {
    const std::string initialDir = ZipUtils::RememberedFolder(PackageFolderKey);
    const std::string file = co_await ZipUtils::Open(initialDir, FileDialog::Filter("文件(*.zip)", "*.zip"));
    mPackageToExtract = strings::Replace(file, "\\", "/");
    if (file.empty())
        co_return initialDir;
    Log::Info("====strZipPath :{}", mPackageToExtract);
    std::ignore = Preferences::Set(PackageFolderKey, paths::Parent(mPackageToExtract));
    co_return mPackageToExtract;
}

const std::vector<ZipFileInfo>& AssetZipMgr::GetZipList(const std::string& path,
                                                        const std::vector<ZipFileInfo>& pathChild) {
    Log::Info("{}", pathChild.size());
    Log::Info("主路径:{}", path);
    Log::Info("模型文件夹名称:{}", paths::FileName(path));
    mMainFolder = path;
    Collect(path, paths::FileName(path), mMainItems);
    for (const ZipFileInfo& child : pathChild)
        Collect(child.parentPath, child.parentFoldName, mChildItems);
    return mMainItems;
}

void AssetZipMgr::Collect(const std::string& folder, const std::string& folderName, std::vector<ZipFileInfo>& items) {
    auto entries = Files::List(folder);
    if (!entries) {
        mListed = Fail(entries);
        return;
    }
    std::ranges::stable_sort(*entries, {}, &FolderEntry::isFolder);
    for (const FolderEntry& entry : *entries) {
        if (!entry.isFolder)
            Log::Info("read file path:{}", entry.path);
        else if (entry.name == "child" || IsEmptyFolder(entry))
            continue;
        items.push_back({entry.path, folder, folderName});
    }
}

void AssetZipMgr::Clear() {
    mMainFolder.clear();
    mMainItems.clear();
    mChildItems.clear();
    mListed = {};
}

std::string AssetZipMgr::FinalZipPath() const {
    const std::string folder = Preferences::GetString(SaveFolderKey);
    return folder.empty() ? mZipPath : paths::Join(folder, paths::FileName(mZipPath));
}

Result<> AssetZipMgr::CheckIdle() const {
    return mRun.isBusy ? Refuse("上一个压缩或解压任务尚未结束") : Result<>();
}

Result<> AssetZipMgr::CheckComplete() const {
    if (!mListed)
        return Refuse(mListed.error());
    if (mMainFolder.empty())
        return Refuse("没有主模型");
    std::string missing;
    for (const std::string& entry : mRequired) {
        if (Holds(mMainFolder, entry))
            continue;
        Log::Info("==不存在文件：{}/{}", mMainFolder, entry);
        missing += entry + "-文件\n";
    }
    if (missing.empty())
        return {};
    ShowWindow("ConfigFileNameWindow", missing);
    Log::Error("文件不完整，不存在文件名 ：{}", missing);
    return Fail("文件不完整");
}

Result<> AssetZipMgr::CompressMulti() {
    if (auto idle = CheckIdle(); !idle)
        return idle;
    mRun = {};
    if (auto complete = CheckComplete(); !complete)
        return complete;
    const std::string saveFolder = Preferences::GetString(SaveFolderKey);
    Log::Info("压缩保存的路径：{}", saveFolder);
    if (saveFolder.empty())
        Log::Info("==默认路径：{}", paths::Parent(mZipPath));
    mZipPath = FinalZipPath();
    Log::Info("开始压缩文件：{}", paths::Parent(mZipPath));
    mRun.isBusy = true;
    ZipUtils::CompressMulti(mMainItems, mChildItems, mZipPath);
    return {};
}

Result<> AssetZipMgr::Decompression() {
    if (auto idle = CheckIdle(); !idle)
        return idle;
    mRun = {};
    if (mPackageToExtract.empty())
        return Refuse("没有选择压缩包");
    Log::Info("====Decompression :{}", mPackageToExtract);
    mRun.isBusy = true;
    ZipUtils::Decompression(mPackageToExtract, Folders::Cache(), true);
    return {};
}

void AssetZipMgr::ShowSaveProgress(const zips::Progress& progress) {
    mRun.entry = progress.entry;
    mRun.saveProcess = static_cast<float>(progress.Percent());
}

void AssetZipMgr::ShowExtractProgress(const zips::Progress& progress) {
    Log::Info("{} : {}", progress.entry, progress.Percent());
    mRun.entry = progress.entry;
    mRun.decompProcess = static_cast<float>(progress.Percent());
}

void AssetZipMgr::ZipSuccess() {
    mRun.isBusy = false;
    mRun.isPacked = true;
}

void AssetZipMgr::LoadZip(const std::string& folder) {
    mRun.isBusy = false;
    mRun.extractedFolder = folder;
}

void AssetZipMgr::Settle(const std::string& folder, bool loaded) {
    std::ignore = ZipUtils::Settle(folder, loaded);
}

void AssetZipMgr::RunFailed(const std::string& reason) {
    mRun.isBusy = false;
    mRun.failure = reason;
}

} // namespace soma
