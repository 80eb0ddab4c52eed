/*
 * Fills a form from the loaded model's own record, both when that record changes and when the form
 * opens, and on saving writes the fields back to the record and then to the model's folder.
 */
#include "tools/editor/windows/ModelAssetConfigInfoEditorWindow.h"

namespace soma {

void ModelAssetConfigInfoEditorWindow::InitView() {
    NamesForm::InitView();
    mAnatomy->BundelInfoDataConfig.AddListener(this, &ModelAssetConfigInfoEditorWindow::UpdateInfo);
}

void ModelAssetConfigInfoEditorWindow::ShowView(const Action<>& action) {
    NamesForm::ShowView(action);
    UpdateInfo();
}

void ModelAssetConfigInfoEditorWindow::UpdateInfo() {
    if (const auto record = mAnatomy->BundelInfoDataConfig.Value())
        Fill(record->NameCN, record->NameEN, record->Resume);
}

Result<> ModelAssetConfigInfoEditorWindow::SaveConfig() {
    const auto record = mAnatomy->BundelInfoDataConfig.Value();
    if (!record || mEditor->ModelFolder().empty())
        return Fail("尚未载入模型");
    // The record is shared, so it holds the new texts even when writing the file fails.
    record->NameCN = mNameCN->Value();
    record->NameEN = mNameEN->Value();
    record->Resume = mContent->Value();
    return mEditor->SaveJsonData(BundleInfoData::FileName, *record);
}

} // namespace soma
