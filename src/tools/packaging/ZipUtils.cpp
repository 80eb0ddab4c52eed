#include "tools/packaging/ZipUtils.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Threads.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Preferences.h"
#include "tools/DialogUtil.h"

namespace soma {
namespace {

/// `job` gives the path for `success`, or the reason for `FailureAction` once it has logged what went wrong.
void RunOnWorker(std::function<Result<std::string>()> job, const Action<const std::string&>* success) {
    Workers::Post([job = std::move(job), success, loading = std::make_unique<LoadingScope>()]() mutable {
        Result<std::string> outcome = Fail("the work was broken off");
        Guarded([&] { outcome = job(); });
        MainThread::Post([outcome, success, loading = std::move(loading)] {
            if (outcome)
                (*success)(*outcome);
            else
                ZipUtils::FailureAction(outcome.error());
        });
    });
}

zips::ProgressHandler ForwardTo(const Action<const zips::Progress&>* event) {
    return [event, last = zips::Progress()](const zips::Progress& progress) mutable {
        if (progress.entry == last.entry && progress.Percent() == last.Percent())
            return;
        last = progress;
        MainThread::Post([event, progress] { (*event)(progress); });
    };
}

Result<std::string> Logged(Result<std::string> outcome) {
    if (!outcome)
        Log::Error("{}", outcome.error());
    return outcome;
}

/// The author reads why, in the tool's words; the log keeps the detail, which names the staging folder.
std::unexpected<std::string> Refused(std::string_view why, const std::string& detail) {
    Log::Error("{}", detail);
    return std::unexpected(std::string(why));
}

constexpr std::string_view DamagedPackage = "压缩包不完整或已损坏";
constexpr std::string_view CannotWrite = "无法写入解压的文件夹";

/// What a package may unpack to. Its bundles are enciphered and hardly shrink, so a large entry that grew this much
/// was made to.
zips::Bounds PackageBounds(std::string root) {
    return {.root = std::move(root), .mostBytes = std::uint64_t{16} << 30, .mostRatio = 100};
}

std::string Refusal(const zips::Refusal& refusal) {
    using enum zips::Refusal::Cause;
    switch (refusal.cause) {
    case Link:
        return "压缩包中有链接文件";
    case LeavesFolder:
        return "压缩包中有文件名指向文件夹之外";
    case OutsideRoot:
        return "压缩包中有模型文件夹之外的文件";
    case Repeated:
        return "压缩包中有重名的文件";
    case Encrypted:
        return "压缩包有密码：不读取加密的压缩包";
    case NameTooLong:
        return "压缩包中有文件名太长";
    case TooLarge: {
        const zips::Bounds bounds = PackageBounds("");
        return fmt::format("压缩包解压后过大：总共不得超过 {} GB，大于 1 MB 的文件不得超过压缩后的 {} 倍",
                           bounds.mostBytes >> 30, bounds.mostRatio);
    }
    case NoSpace:
        return "磁盘空间不足，无法解压";
    case Checksum:
        return "压缩包中有文件的校验和不符";
    case Damaged:
        return std::string(DamagedPackage);
    case Disk:
        break;
    }
    return std::string(CannotWrite);
}

std::unexpected<std::string> Refused(const zips::Refusal& refusal) {
    return Refused(Refusal(refusal), refusal.detail);
}

/// The cache folders that a package has replaced, and the work folders that hold what they were until the new ones
/// have loaded.
struct SetAside {
    std::mutex mutex;
    std::map<std::string, std::string> earlier;
};
SetAside& Earlier() {
    static SetAside setAside;
    return setAside;
}

Result<std::string> RootIn(const std::string& folder, const std::string& package) {
    const std::string root = ZipUtils::RootName(package);
    if (root == ".")
        return Fail("{}: the name gives no folder", package);
    return paths::Inside(folder, root);
}

Result<std::string> Pack(const std::vector<ZipFileInfo>& list, const std::vector<ZipFileInfo>& childList,
                         const std::string& package) {
    if (const auto named = RootIn(paths::Parent(package), package); !named)
        return named;
    const std::string root = ZipUtils::RootName(package);
    std::vector<zips::Item> items;
    for (const ZipFileInfo& item : list) {
        Log::Info("zip {} name:{}", Files::IsFolder(item.name) ? "Directory" : "file", item.name);
        items.push_back({fmt::format("{}/{}", root, paths::FileName(item.name)), item.name});
    }
    for (const ZipFileInfo& item : childList)
        items.push_back(
            {fmt::format("{}/child/{}/{}", root, item.parentFoldName, paths::FileName(item.name)), item.name});
    // A package that is saved among its own files would hold its predecessor.
    std::erase_if(items,
                  [&](const zips::Item& item) { return Files::Absolute(item.path) == Files::Absolute(package); });

    Log::Info("压缩后文件路径：{}", package);
    if (const auto written = zips::Write(package, items, ForwardTo(&ZipUtils::SaveProgress)); !written)
        return Fail(written);
    return package;
}

Result<> MoveInto(const std::string& from, const std::string& to, bool overWrite) {
    if (!Files::IsFolder(from) || !Files::IsFolder(to))
        return overWrite || !Files::IsFile(to) ? Files::Rename(from, to) : Result<>();
    const auto entries = Files::List(from);
    if (!entries)
        return Fail(entries);
    for (const FolderEntry& entry : *entries)
        if (auto moved = MoveInto(entry.path, paths::Join(to, entry.name), overWrite); !moved)
            return moved;
    return {};
}

std::unexpected<std::string> HasNoRoot(const std::string& package, const std::string& rootName) {
    return Refused(fmt::format("压缩包中没有文件夹“{}”", rootName),
                   fmt::format("{} holds no folder \"{}\"", package, rootName));
}

/// `staging` is an empty folder in `folder`.
Result<std::string> Unpack(const std::string& package, const std::string& staging, const std::string& folder,
                           bool overWrite) {
    const auto root = RootIn(folder, package);
    if (!root)
        return Refused(fmt::format("从压缩包的名字“{}”得不出模型文件夹", paths::FileName(package)), root.error());
    auto archive = ZipReader::Open(package);
    if (!archive)
        return Refused(DamagedPackage, archive.error());
    const std::string fresh = staging + "/new";
    const std::string rootName = ZipUtils::RootName(package);
    const auto isInRoot = [&](const ZipEntry& entry) {
        const std::string name = paths::Normalize(entry.name);
        return name == rootName || name.starts_with(rootName + "/");
    };
    if (std::ranges::none_of(archive->Entries(), isInRoot))
        return HasNoRoot(package, rootName);
    if (const auto extracted =
            zips::ExtractAll(*archive, fresh, PackageBounds(rootName), ForwardTo(&ZipUtils::ExtractProgress));
        !extracted)
        return Refused(extracted.error());
    const std::string freshRoot = *RootIn(fresh, package);
    if (!Files::IsFolder(freshRoot))
        return HasNoRoot(package, rootName);

    // The old root and the new one trade places at once, so that the model folder is never missing.
    const std::string earlier = staging + "/earlier";
    if (overWrite && Files::IsFolder(*root)) {
        if (const auto swapped = Files::Exchange(freshRoot, *root); !swapped)
            return Refused(CannotWrite, swapped.error());
        if (const auto setAside = Files::Rename(freshRoot, earlier); !setAside) {
            std::ignore = Files::Exchange(freshRoot, *root);
            return Refused(CannotWrite, setAside.error());
        }
    }
    const Result<> moved = MoveInto(fresh, folder, overWrite);
    if (moved)
        return root;
    if (Files::IsFolder(earlier))
        std::ignore = Files::Exchange(earlier, *root);
    return Refused(CannotWrite, moved.error());
}

} // namespace

std::string ZipUtils::RootName(std::string_view package) {
    const std::string stem = paths::Stem(package);
    return stem.substr(0, stem.find('_'));
}

void ZipUtils::CompressMulti(std::vector<ZipFileInfo> list, std::vector<ZipFileInfo> childList, std::string package) {
    Log::Info("start zip,count:{}", list.size());
    Log::Info("start child zip,count:{}", childList.size());
    RunOnWorker([list = std::move(list), childList = std::move(childList),
                 package = std::move(package)] { return Logged(Pack(list, childList, package)); },
                &CompressMultiSuccessAction);
}

Result<std::string> ZipUtils::Extract(const std::string& package, const std::string& folder, bool overWrite,
                                      bool keepEarlier) {
    if (const auto made = Files::CreateFolder(folder); !made)
        return Refused(CannotWrite, made.error());
    const auto staging = Files::CreateWorkFolder(folder);
    if (!staging)
        return Refused(CannotWrite, staging.error());
    const auto root = Unpack(package, *staging, folder, overWrite);
    if (root && overWrite && keepEarlier) {
        const std::string earlier = *staging + "/earlier";
        const std::scoped_lock lock(Earlier().mutex);
        // Over a package that has not settled, the folder before that one is what a failure brings back.
        const bool isFirst = !Earlier().earlier.contains(*root);
        if (isFirst)
            Earlier().earlier[*root] = Files::IsFolder(earlier) ? *staging : "";
        if (!isFirst || !Files::IsFolder(earlier))
            std::ignore = Files::RemoveAll(*staging);
        return root;
    }
    std::ignore = Files::RemoveAll(*staging);
    return root;
}

Result<> ZipUtils::Settle(const std::string& root, bool keepNew) {
    std::string staging;
    {
        const std::scoped_lock lock(Earlier().mutex);
        const auto found = Earlier().earlier.find(root);
        if (found == Earlier().earlier.end())
            return {};
        staging = found->second;
        Earlier().earlier.erase(found);
    }
    if (keepNew)
        return staging.empty() ? Result<>() : Files::RemoveAll(staging);
    if (staging.empty())
        return Files::RemoveAll(root);
    Result<> restored = Files::Exchange(staging + "/earlier", root);
    if (restored)
        restored = Files::RemoveAll(staging);
    if (!restored)
        Log::Error("cannot bring back the folder {} as it was: {}", root, restored.error());
    return restored;
}

void ZipUtils::Decompression(std::string package, std::string folder, bool overWrite) {
    if (folder.empty()) {
        const std::string name = paths::FileName(package);
        folder = paths::Join(paths::Parent(package), name.substr(0, name.find('.')));
    }
    RunOnWorker(std::bind_front(&ZipUtils::Extract, std::move(package), std::move(folder), overWrite, true),
                &DecompressionSuccessAction);
}

Task<std::string> ZipUtils::Open(std::string initialDir, std::string type) {
    return DialogUtil::Show({.title = "选择窗口", .initialDir = std::move(initialDir), .filter = std::move(type)});
}

Task<std::string> ZipUtils::OpenSaveDialog(std::string initialDir, std::string ext) {
    return DialogUtil::Show({.kind = FileDialog::Kind::Save,
                             .title = "保存文件",
                             .initialDir = std::move(initialDir),
                             .filter = FileDialog::Filter("所有文件", "*.*"),
                             .defExt = std::move(ext)});
}

Task<std::string> ZipUtils::OpenFolderOfFile(std::string key, std::string type) {
    const std::string initialDir = RememberedFolder(key);
    const std::string file = co_await Open(initialDir, std::move(type));
    if (file.empty())
        co_return file;
    const std::string folder = paths::Parent(strings::Replace(file, "\\", "/"));
    Log::Info("====:{}", folder);
    if (paths::Parent(folder) != initialDir)
        std::ignore = Preferences::Set(key, paths::Parent(folder));
    co_return folder;
}

std::string ZipUtils::RememberedFolder(std::string_view key) {
    const std::string stored = Preferences::GetString(key);
    return stored.empty() ? Folders::StreamingAssets() : stored;
}

Bytes ZipUtils::ZipCompress(ByteView source, const std::string& entryName) {
    return zips::WriteToMemory(entryName, source).value_or(Bytes());
}

Bytes ZipUtils::ZipDecompress(ByteView data) {
    auto archive = ZipReader::FromMemory(data);
    if (!archive || archive->Entries().empty())
        return {};
    return archive->Read(archive->Entries().front()).value_or(Bytes());
}

} // namespace soma
