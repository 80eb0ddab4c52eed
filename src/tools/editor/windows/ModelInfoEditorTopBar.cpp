#include "tools/editor/windows/ModelInfoEditorTopBar.h"

#include "anatomy/manager/AnatomyManager.h"
#include "engine/app/Application.h"
#include "engine/io/Files.h"
#include "tools/DialogUtil.h"
#include "tools/editor/windows/ModelToolEditorCapture.h"
#include "tools/packaging/IZIP.h"
#include "ui/UIEventCode.h"
#include "ui/managers/UIManager.h"

namespace soma {

namespace {

void LoadNow(const std::string& folder) {
    anatomy::AnatomyManager::Instance().Load(folder, [folder] {
        if (ViewModelBinder::Add<anatomy::AnatomyViewModel>().LoadModelPath != folder)
            ReportFailure("无法载入模型\n" + folder);
    });
}

/// A load puts what the folder holds in place of the edits, so an author who has not saved them is asked first.
void LoadModel(const std::string& folder) {
    if (!folder.empty())
        ModelToolEditorMgr::AskBeforeLoad([folder] { LoadNow(folder); });
}

Routine AskForModel() {
    LoadModel(co_await SimpleContext::Get<IZIP>()->SelectZipFolder());
}

} // namespace

void ModelInfoEditorTopBar::InitView() {
    AnatomyModelToolUIBase::InitView();
    OnClick("Toggle_载入模型", [this] { Start(AskForModel()); });
    OnClick("Toggle_资源配置", [] { ShowWindow("ModelAssetConfigInfoEditorWindow"); });
    // Another tool may have saved the same folder since this one read it.
    OnClick("Toggle_保存",
            [this] { mEditor->AskBeforeOverwrite({this, [this] { ReportSave(mEditor->SaveTables(), "模型信息"); }}); });
    OnClick("Toggle_发布资源", [] { ShowWindow("PlarformZipWindow"); });
    OnClick("Toggle_关闭", [] { Application::RequestClose(); });
    OnClick("Toggle_缩略图", [] {
        UIManager::Instance().FreezeCurrentShowUIViews();
        UIManager::Instance().ShowUIView<ModelToolEditorCapture>();
    });
}

void ModelInfoEditorSelectLoadFilePanel::InitView() {
    ModelZipUIViewBase::InitView();
    OnClick("Button_loadInfo", [this] { Start(LoadFolder()); });
    OnClick("Button_loadZip", [this] { Start(LoadZip()); });
    OnClick("Button_close", [this] { HideSelf(); });
}

Routine ModelInfoEditorSelectLoadFilePanel::LoadFolder() {
    co_await AskForModel();
    HideSelf();
}

Routine ModelInfoEditorSelectLoadFilePanel::LoadZip() {
    // A cancel gives the folder that the dialog started in.
    const std::string path = co_await SimpleContext::Get<IZIP>()->SelectUnzipFile();
    HideSelf();
    if (const std::string name = paths::FileName(path); name.contains(".zip") && Files::IsFile(path))
        ShowWindow("ReadZipAssetWindow", name);
}

} // namespace soma
