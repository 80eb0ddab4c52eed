#include "tools/packaging/windows/ZipCompressWindow.h"

#include "engine/canvas/controls/InputField.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "tools/DialogUtil.h"

namespace soma {

void ZipCompressWindow::InitView() {
    ModelZipUIViewBase::InitView();
    Child<InputField>("InputField").readOnly = true;
    OnClick("Button_open", [this] { Start(ChooseFolder()); });
    OnClick("Button_ok", &ZipCompressWindow::Confirm);
    OnClick("Button_back", [this] { HideSelf(); });
}

void ZipCompressWindow::UpdateView(const Any& uiData) {
    ModelZipUIViewBase::UpdateView(uiData);
    mFolder.clear();
    const std::string name = uiData.ToString();
    const std::string folder = paths::Parent(Zip().FinalZipPath());
    const std::string path = folder.empty() || name.empty() ? "" : paths::Join(folder, name);
    Child<InputField>("InputField").SetValue(name);
    SetText("Text_filePath", path);
    Log::Info("当前的路径 ：{}", path);
}

Routine ZipCompressWindow::ChooseFolder() {
    const std::string folder = co_await DialogUtil::OpenDirDlg();
    if (folder.empty())
        co_return;
    mFolder = folder;
    SetText("Text_filePath", paths::Join(folder, Child<InputField>("InputField").Value()));
}

void ZipCompressWindow::Confirm() {
    if (!mFolder.empty())
        std::ignore = Preferences::Set(IZIP::SaveFolderKey, mFolder);
    HideSelf();
}

} // namespace soma
