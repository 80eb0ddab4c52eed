/*
 * Starts a package through the shared `IZIP` service and follows it by polling. `Pack` hands over
 * the path and the folders, asks about an existing file if told to, and `StartPacking` begins the
 * run. From then on `Update` shows the percentage until the service is no longer busy, then
 * reports the outcome and calls `Packed`, where a subclass may start the next package.
 */
#include "tools/packaging/windows/PackingWindowBase.h"

#include "anatomy/AnatomyViewModel.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/ScrollBar.h"
#include "engine/canvas/text/Text.h"
#include "engine/io/ChildProcess.h"
#include "engine/io/Files.h"
#include "framework/binding/ViewModelBinder.h"
#include "ui/UIEventCode.h"

namespace soma {

void PackingWindowBase::InitView() {
    ModelZipUIViewBase::InitView();
    OnClick("Button_close", [this] { HideSelf(); });
}

void PackingWindowBase::HideView(const Action<>& action) {
    // Ends the following and enables the form again, so that the window is usable when it is next
    // shown.
    SetPacking(false);
    ShowStatus("", 0);
    ModelZipUIViewBase::HideView(action);
}

std::string PackingWindowBase::LoadedModelFolder() {
    const std::string& folder = ViewModelBinder::Add<anatomy::AnatomyViewModel>().LoadModelPath;
    // An empty path is returned as it is, since callers read it as no loaded model.
    return folder.empty() ? folder : Files::Absolute(folder);
}

bool PackingWindowBase::CanPack(const FolderList& list) {
    if (Zip().IsBusy())
        ShowFailure("上一个压缩或解压任务尚未结束");
    else if (!list.MainIndex())
        ShowFailure("请先选择主模型");
    else
        return true;
    return false;
}

void PackingWindowBase::Pack(const FolderList& list, const std::string& package, Existing existing) {
    if (!CanPack(list))
        return;
    const std::string& mainFolder = list.Path(*list.MainIndex());
    Log::Info("主模型 ：{}", mainFolder);
    Zip().Clear();
    Zip().SetZipPath(package);
    Zip().GetZipList(mainFolder, list.SubModels());

    const std::string path = Zip().FinalZipPath();
    Log::Info("压缩路径：{}", path);
    ShowStatus("", 0);
    // When the question is asked, nothing starts here: `StartPacking` is handed over as the
    // window's action, and the service keeps the path and folders set above until then.
    if (existing == Existing::Ask && Files::IsFile(path))
        ShowWindow("AskDeletWindow", path, {this, &PackingWindowBase::StartPacking});
    else
        StartPacking();
}

void PackingWindowBase::StartPacking() {
    if (const Result<> started = Zip().CompressMulti())
        SetPacking(true);
    else
        ShowFailure(fmt::format("{} 压缩失败：{}", paths::FileName(Zip().ZipPath()), started.error()));
}

void PackingWindowBase::Update() {
    // `HideView` clears this as well, so a run that outlasts the window reports no outcome and
    // does not reach `Packed`.
    if (!mIsPacking)
        return;
    IZIP& zip = Zip();
    if (zip.IsBusy()) {
        const float percent = zip.GetSaveProcess();
        return ShowStatus(fmt::format("{} 压缩中...{}%", zip.GetCurZipFileName(), percent), percent);
    }
    // Before `Packed`, which may start another run and set the flag again; cleared afterwards,
    // that run would not be followed.
    SetPacking(false);
    if (!zip.CompressMultiSuccess())
        return ShowFailure(fmt::format("{} 压缩失败：{}", paths::FileName(zip.ZipPath()), zip.Failure()));

    // Taken back once read, so that this success is not counted for a later run.
    zip.SetCompressMultiSuccess(false);
    Log::Info("--压缩完成--");
    ShowStatus("压缩完成100%", 100);
    if (const auto opened = Desktop::OpenFolder(paths::Parent(zip.ZipPath())); !opened)
        Log::Warning("{}", opened.error());
    Packed();
}

void PackingWindowBase::ShowSaveFolderWindow(const std::string& package) {
    // The path stays during a run, because `Update` names the package and opens its folder from
    // it.
    if (!Zip().IsBusy())
        Zip().SetZipPath(package);
    ShowWindow("ZipCompressWindow", paths::FileName(Zip().ZipPath()));
}

void PackingWindowBase::SetPacking(bool isPacking) {
    mIsPacking = isPacking;
    Child<CanvasGroup>("Form").interactable = !isPacking;
}

void PackingWindowBase::ShowStatus(std::string text, float percent) {
    SetText(mStatusName, std::move(text));
    // The bar takes a fraction: 45 percent gives 0.45.
    Child<ScrollBar>("ProgressBar").SetHandleSize(percent / 100);
    Child("Icon_failed").SetActive(false);
}

void PackingWindowBase::ShowFailure(const std::string& text) {
    ShowStatus(text, 0);
    // After `ShowStatus`, which hides the icon.
    Child("Icon_failed").SetActive(true);
}

} // namespace soma
