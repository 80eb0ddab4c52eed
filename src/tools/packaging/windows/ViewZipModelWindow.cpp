#include "tools/packaging/windows/ViewZipModelWindow.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace soma {

void ViewZipModelWindow::InitView() {
    PackingWindowBase::InitView();
    mFolders.Attach(Child("Scroll View_list/Viewport/Content"), Child("Image_name"));
    mFolders.OnMainChosen.Add(this, &ViewZipModelWindow::MainChosen);
    mFolders.OnRemoveClicked.Add(&mFolders, &FolderList::Remove);
    OnClick("Button_select", [this] { Start(SelectFolder()); });
    OnClick("Button_set", [this] { ShowSaveFolderWindow(Package()); });
    OnClick("Button_save", &ViewZipModelWindow::Save);
}

void ViewZipModelWindow::ShowView(const Action<>& action) {
    PackingWindowBase::ShowView(action);
    Zip().Init();
    if (const std::string folder = LoadedModelFolder(); !folder.empty())
        AddWithSubModels(folder);
}

void ViewZipModelWindow::HideView(const Action<>& action) {
    mFolders.Clear();
    Zip().Clear();
    PackingWindowBase::HideView(action);
}

void ViewZipModelWindow::AddWithSubModels(const std::string& folder) {
    AddRow(folder);
    const auto entries = Files::List(folder + "/child");
    if (!entries)
        return Log::Error("不存在: {}/child", folder);
    for (const FolderEntry& entry : *entries)
        if (entry.isFolder)
            AddRow(entry.path);
}

void ViewZipModelWindow::AddRow(const std::string& folder) {
    if (!mFolders.Lists(folder))
        return mFolders.Add(folder);
    Log::Info("====已存在:{}", folder);
    ShowFailure(fmt::format("列表中已有同名文件夹，未添加：{}", folder));
}

Routine ViewZipModelWindow::SelectFolder() {
    if (const std::string folder = co_await Zip().SelectZipFolder(); !folder.empty())
        AddRow(folder);
}

void ViewZipModelWindow::MainChosen(int index) {
    for (int i = 0; i < mFolders.Count(); ++i)
        mFolders.Row(i).FindDescendant("Button_remove")->SetActive(i != index);
    if (!Zip().IsBusy())
        Zip().SetZipPath(Package());
}

std::string ViewZipModelWindow::Package() const {
    const auto main = mFolders.MainIndex();
    return main ? mFolders.Path(*main) + ".zip" : "";
}

void ViewZipModelWindow::Save() {
    Log::Info("--------save--------");
    Pack(mFolders, Package(), Existing::Ask);
}

} // namespace soma
