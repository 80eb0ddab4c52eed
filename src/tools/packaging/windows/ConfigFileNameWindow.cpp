/*
 * Shows what keeps a package from being made in the same input field that `ConfigContent` fills
 * with the packing list; `UpdateConfig` writes `totalContent`, not the field's text.
 */
#include "tools/packaging/windows/ConfigFileNameWindow.h"

#include "engine/canvas/controls/InputField.h"
#include "engine/io/Files.h"
#include "tools/packaging/AssetZipMgr.h"

namespace soma {

void ConfigFileNameWindow::InitView() {
    ModelZipUIViewBase::InitView();
    for (const auto* button : {"Button_ok", "Button_close"})
        OnClick(button, [this] { HideSelf(); });
}

void ConfigFileNameWindow::UpdateView(const Any& uiData) {
    ModelZipUIViewBase::UpdateView(uiData);
    SetText("Text_package", fmt::format("无法生成 {}，它的主模型缺少：", paths::FileName(Zip().ZipPath())));
    Child<InputField>("InputField").SetValue(uiData.ToString());
}

void ConfigFileNameWindow::ConfigContent() {
    // A list that cannot be read shows as an empty field.
    Child<InputField>("InputField").SetValue(Files::ReadText(AssetZipMgr::PackingListPath()).value_or(""));
}

Result<> ConfigFileNameWindow::UpdateConfig() const {
    if (totalContent.empty())
        return {};
    // One entry to a line, and the last line is ended too.
    return Files::Write(AssetZipMgr::PackingListPath(), fmt::format("{}\n", fmt::join(totalContent, "\n")));
}

} // namespace soma
