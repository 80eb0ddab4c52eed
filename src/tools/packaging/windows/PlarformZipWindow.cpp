/*
 * Publishes one model for several platforms by keeping a folder list for each, matched row by row
 * against the PC list. Picking a folder for one platform derives the others by swapping the
 * platform's segment in the path, and main choices and removals are carried across the lists.
 * `Publish` checks the lists, then `StartZipAndSave` copies shared files from the PC folders to
 * the phone folders and packs the first platform. Each package that succeeds leads through
 * `Packed` to the next platform that has rows.
 */
#include "tools/packaging/windows/PlarformZipWindow.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "ui/UIEventCode.h"

namespace soma {
namespace {

constexpr std::string_view Preview = "model/preview.png";

bool HasSegment(const std::string& path, std::string_view segment) {
    // The added slashes make only whole segments match, also at either end: "iOS" is found in
    // "iOS/heart" but not in "iOSx/heart".
    return ('/' + path + '/').contains(fmt::format("/{}/", segment));
}

std::string WithSegment(const std::string& path, std::string_view from, std::string_view to) {
    std::vector<std::string> segments = strings::Split(path, '/');
    // Each segment equal to `from` is replaced, not just the first: from "Android" to "iOS",
    // "m/Android/heart" becomes "m/iOS/heart".
    std::ranges::replace(segments, from, to);
    return fmt::format("{}", fmt::join(segments, "/"));
}

/// The catalog and the model's record belong to one platform's bundles.
bool IsSharedTable(const FolderEntry& entry) {
    // Only the excluded words ignore case: "organs.dat" is shared and "Config.dat" is not, but
    // neither is "organs.DAT". The extension may stand anywhere in the name.
    const std::string lower = strings::Lower(entry.name);
    return !entry.isFolder && entry.name.contains(".dat") && !lower.contains("manifest") && !lower.contains("config");
}

Result<> CopySharedFiles(const std::string& from, const std::string& to) {
    const auto entries = Files::List(from);
    if (!entries)
        return Fail(entries);
    // The first failure ends the copying; files copied before it stay in the target.
    for (const FolderEntry& entry : *entries) {
        if (!IsSharedTable(entry))
            continue;
        Log::Info("所copy的文件：{}", entry.name);
        if (auto copied = Files::Copy(entry.path, paths::Join(to, entry.name)); !copied)
            return copied;
    }
    const std::string preview = paths::Join(from, Preview);
    // The preview is optional, so a model without one is no failure.
    if (!Files::IsFile(preview))
        return {};
    Log::Info("所copy的 --缩略图--文件：{}", preview);
    return Files::Copy(preview, paths::Join(to, Preview));
}

} // namespace

void PlarformZipWindow::InitView() {
    PackingWindowBase::InitView();
    // The handlers keep references to these elements, so `mPlatforms` must not move them
    // afterwards.
    for (Platform& platform : mPlatforms) {
        platform.list.Attach(Child(fmt::format("Scroll View_list_{}/Viewport/Content", platform.suffix)),
                             Child("Image_name"));
        platform.list.OnMainChosen.Add(this, &PlarformZipWindow::SetToggle);
        platform.list.OnRemoveClicked.Add(this, [this, &platform](int index) { ClearItem(index, platform); });
        OnClick(fmt::format("Button_select_{}", platform.suffix),
                [this, &platform] { Start(SelectButtonModelPath(&platform)); });
    }
    OnClick("Button_save", &PlarformZipWindow::Publish);
    OnClick("Button_setPath", [this] { ShowSaveFolderWindow(PackageOf(Pc())); });
}

void PlarformZipWindow::ShowView(const Action<>& action) {
    PackingWindowBase::ShowView(action);
    if (const std::string folder = LoadedModelFolder(); !folder.empty())
        AddModel(folder, Pc());
}

void PlarformZipWindow::HideView(const Action<>& action) {
    ClearAll();
    PackingWindowBase::HideView(action);
}

std::string PlarformZipWindow::GetTypePathByModelPath(const std::string& path) {
    // Gives the first of these names that is a segment of the path, or the path itself if none is.
    for (const std::string_view name : {StandaloneWindows64, iOS, Android})
        if (HasSegment(path, name))
            return std::string(name);
    return path;
}

Routine PlarformZipWindow::SelectButtonModelPath(Platform* platform) {
    if (const std::string folder = co_await Zip().SelectZipFolder(); !folder.empty())
        AddModel(folder, *platform);
}

void PlarformZipWindow::AddModel(const std::string& path, Platform& picked) {
    SetModelPath(path, picked);
    // Empty only when a phone folder was picked outside that platform's segment. A PC folder
    // picked outside its own still has its path here and is turned down by `IsNormFolder`.
    if (Pc().modelPath.empty())
        return ShowFailure(fmt::format("{} 不在 {} 文件夹下", path, picked.name));
    if (!IsNormFolder(Pc().modelPath))
        return;
    // A platform without this folder gets no row, so its later rows can stand at other indexes
    // than on the PC.
    for (Platform& platform : mPlatforms)
        if (!platform.list.Lists(platform.modelPath) && IsExitFold(platform.modelPath))
            platform.list.Add(platform.modelPath);
    ListModelIsSame();
}

void PlarformZipWindow::SetModelPath(const std::string& path, Platform& picked) {
    for (Platform& platform : mPlatforms)
        platform.modelPath = HasSegment(path, picked.name) ? WithSegment(path, picked.name, platform.name) : "";
    // The picked path is kept even when it lacks the platform's segment, which leaves the other
    // paths empty.
    picked.modelPath = path;
    Log::Info("PC路径：{} \n Android路径：{} \n ios路径：{}", mPlatforms[0].modelPath, mPlatforms[1].modelPath,
              mPlatforms[2].modelPath);
}

bool PlarformZipWindow::IsNormFolder(const std::string& path) {
    if (HasSegment(path, StandaloneWindows64))
        return true;
    Log::Error("{}不是标准文件下的模型，应从{}下加载", path, StandaloneWindows64);
    ShowWindow("MessageBoxWinow", path + "为路径错误，请选择StandaloneWindows64文件夹下的模型文件");
    return false;
}

bool PlarformZipWindow::IsExitFold(const std::string& path) {
    if (Files::IsFolder(path))
        return true;
    Log::Warning("{}不存在", path);
    return false;
}

void PlarformZipWindow::ListModelIsSame() {
    const FolderList& pc = Pc().list;
    mRowsMatch = true;
    // Only phone rows are checked, by index: with "heart", "lung" on the PC, a phone with just
    // "heart" matches, but one with just "lung" has its row marked. An empty phone list matches
    // too.
    for (const Platform& phone : Phones())
        for (int i = 0; i < phone.list.Count(); ++i) {
            if (i >= pc.Count())
                Log::Info("多余部分：{}", phone.list.Path(i));
            const bool matches = i < pc.Count() && phone.list.FolderName(i) == pc.FolderName(i);
            phone.list.Row(i).FindDescendant("Toggle_state")->SetActive(!matches);
            mRowsMatch = mRowsMatch && matches;
        }
}

void PlarformZipWindow::ClearItem(int index, Platform& clicked) {
    // Copied before any row goes, as the clicked row may be removed before the other lists are
    // compared. Elsewhere a row goes only if it has the same name at the same index.
    const std::string name = clicked.list.FolderName(index);
    for (Platform& platform : mPlatforms)
        if (index < platform.list.Count() && platform.list.FolderName(index) == name)
            platform.list.Remove(index);
    ListModelIsSame();
}

void PlarformZipWindow::SetToggle(int index) {
    // Also reached when a list gets its first row, so row 0 then becomes main in every list that
    // has one. Lists with fewer rows ignore the index.
    for (Platform& platform : mPlatforms)
        platform.list.SetMain(index);
}

void PlarformZipWindow::ClearAll() {
    for (Platform& platform : mPlatforms)
        platform.list.Clear();
    mRowsMatch = true;
}

std::string PlarformZipWindow::PackageOf(const Platform& platform) {
    const auto main = Pc().list.MainIndex();
    // Phone packages are named after the PC's main folder as well and lie beside it: ".../heart"
    // with the suffix "pc" gives ".../heart_pc.zip". Without a main row on the PC the name is
    // empty.
    return main ? fmt::format("{}_{}.zip", Pc().list.Path(*main), platform.suffix) : "";
}

void PlarformZipWindow::Publish() {
    if (!mRowsMatch || Pc().list.IsEmpty()) {
        Log::Info("压缩识别，不符合要求！");
        return ShowFailure(mRowsMatch ? "请先添加 PC 模型文件夹" : "标出的文件夹与 PC 列表不一致，无法发布");
    }
    if (!CanPack(Pc().list))
        return;
    std::vector<std::string_view> missing;
    for (const Platform& phone : Phones()) {
        // Tested before the main rows are compared, since an empty list has no main row and would
        // be refused as different instead of only being asked about.
        if (phone.list.IsEmpty())
            missing.push_back(phone.name);
        else if (phone.list.MainIndex() != Pc().list.MainIndex())
            return ShowFailure(fmt::format("{} 的主模型与 PC 不一致，无法发布", phone.name));
    }
    Zip().Init();
    if (missing.empty())
        return StartZipAndSave();
    ShowWindow("MessageBoxWinow", fmt::format("{}文件夹下内容未找到，是否继续发布PC包？", fmt::join(missing, ",")),
               {this, &PlarformZipWindow::StartZipAndSave});
}

void PlarformZipWindow::StartZipAndSave() {
    // Before any packing, so that the phone packages are made from folders that already hold the
    // shared files.
    if (const Result<> copied = CopyDataByPCModel(); !copied) {
        Log::Error("{}", copied.error());
        return ShowFailure(fmt::format("复制数据失败：{}", copied.error()));
    }
    ZipFile(0);
}

Result<> PlarformZipWindow::CopyDataByPCModel() {
    const FolderList& pc = Pc().list;
    for (const Platform& phone : Phones())
        for (int i = 0; i < std::min(pc.Count(), phone.list.Count()); ++i) {
            // The rows may have changed while the question was open.
            if (phone.list.FolderName(i) != pc.FolderName(i))
                return Fail("{} 与 PC 列表不一致", phone.list.Path(i));
            if (auto copied = CopySharedFiles(pc.Path(i), phone.list.Path(i)); !copied)
                return copied;
        }
    return {};
}

void PlarformZipWindow::ZipFile(std::size_t platformIndex) {
    // Set before `Pack`, as `Packed` goes on from this index.
    mPublishing = platformIndex;
    const Platform& platform = mPlatforms[platformIndex];
    Log::Info("--------save--------:{}", PackageOf(platform));
    // Only the PC package asks before it replaces a file. If that is declined, no run starts, and
    // so the phones are not packed either.
    Pack(platform.list, PackageOf(platform), &platform == &Pc() ? Existing::Ask : Existing::Replace);
}

void PlarformZipWindow::Packed() {
    // Reached only after a success, so a failed package ends the series. Platforms without rows
    // are skipped: if list 1 is empty, package 0 is followed by package 2.
    for (std::size_t next = mPublishing + 1; next < mPlatforms.size(); ++next)
        if (!mPlatforms[next].list.IsEmpty())
            return ZipFile(next);
}

} // namespace soma
