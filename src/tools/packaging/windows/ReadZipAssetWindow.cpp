#include "tools/packaging/windows/ReadZipAssetWindow.h"

#include "anatomy/manager/AnatomyManager.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/scene/Template.h"
#include "tools/editor/ModelToolEditorMgr.h"
#include "ui/UIEventCode.h"

namespace soma {
namespace {

std::string ShownFolder() {
    const anatomy::ModelShowerBase* model = anatomy::AnatomyManager::Instance().CurrentModelControl();
    return model ? model->ModelPath : "";
}

} // namespace

void ReadZipAssetWindow::InitView() {
    ModelZipUIViewBase::InitView();
    OnClick("Button_load", &ReadZipAssetWindow::Extract);
    OnClick("Button_back", [this] { HideSelf(); });
}

void ReadZipAssetWindow::UpdateView(const Any& uiData) {
    ModelZipUIViewBase::UpdateView(uiData);
    SetText("Image/filePathText", uiData.ToString());
}

void ReadZipAssetWindow::HideView(const Action<>& action) {
    SetStep(Step::Idle);
    SetText("Image/filePathText", "");
    for (const Text* line : mLines)
        line->Owner().SetActive(false);
    mLinesUsed = 0;
    mEntry.clear();
    ModelZipUIViewBase::HideView(action);
}

void ReadZipAssetWindow::SetStep(Step step) {
    mStep = step;
    Child<CanvasGroup>("Buttons").interactable = step == Step::Idle;
}

void ReadZipAssetWindow::Extract() {
    if (mStep == Step::Idle)
        ModelToolEditorMgr::AskBeforeLoad({this, &ReadZipAssetWindow::StartExtracting});
}

/// The package's model goes in place of the editor's.
void ReadZipAssetWindow::StartExtracting() {
    if (mStep != Step::Idle)
        return;
    if (const Result<> started = Zip().Decompression())
        SetStep(Step::Extracting);
    else
        GiveUp(started.error());
}

void ReadZipAssetWindow::Update() {
    if (mStep != Step::Extracting)
        return;
    ShowProgress();
    if (Zip().IsBusy())
        return;
    const std::string folder = Zip().LoadZipTempPath();
    Zip().SetLoadZipTempPath("");
    if (folder.empty())
        GiveUp(Zip().Failure());
    else
        LoadModel(folder);
}

void ReadZipAssetWindow::ShowProgress() {
    const std::string& entry = Zip().GetCurZipFileName();
    if (entry.empty())
        return;
    if (entry != mEntry) {
        Log::Info("解析文件：{}", entry);
        if (mLinesUsed > 0)
            mLines[mLinesUsed - 1]->text = mEntry + "...100%";
        mEntry = entry;
        NextLine().Owner().SetActive(true);
    }
    mLines[mLinesUsed - 1]->text = fmt::format("{}...{}%", entry, Zip().GetDecompProcess());
    ScrollView& view = Child<ScrollView>("Image/Scroll View");
    view.SetOffset(view.MaxOffset());
}

Text& ReadZipAssetWindow::NextLine() {
    if (mLinesUsed == mLines.size()) {
        SceneObject& lineTemplate = Child("Image/Scroll View/Viewport/Content/Text");
        mLines.emplace_back(Instantiate(lineTemplate, lineTemplate.Parent()).Get<Text>());
    }
    return *mLines[mLinesUsed++];
}

void ReadZipAssetWindow::LoadModel(const std::string& folder) {
    Log::Info("解压加载路径：{}", folder);
    SetStep(Step::Loading);
    auto& manager = anatomy::AnatomyManager::Instance();
    // The manager would take the new files for the model that it already has.
    const std::string shown = ShownFolder();
    const bool wasShown = shown == folder || paths::IsWithin(folder, shown);
    if (wasShown)
        manager.Unload();
    manager.Load(folder, {this, [this, folder, shown, wasShown] {
                              const bool loaded = ShownFolder() == folder;
                              Zip().Settle(folder, loaded);
                              if (loaded)
                                  return HideSelf();
                              // The folder is as it was before the package came, and so is its model.
                              if (wasShown)
                                  anatomy::AnatomyManager::Instance().Load(shown);
                              GiveUp("压缩包中没有可以加载的模型");
                          }});
}

void ReadZipAssetWindow::GiveUp(const std::string& reason) {
    HideSelf();
    ShowWindow("MessageBoxWinow", fmt::format("解压失败：{}", reason));
}

} // namespace soma
