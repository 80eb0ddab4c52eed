/*
 * Turns the fields of the two entry dialogs into entries. The add window fills a blank entry,
 * gives it an id made from the time and hands it to the library, while the edit window starts from
 * a copy of the chosen entry, so that what the form does not hold, such as the id, survives.
 */
#include "tools/editor/windows/EntryForms.h"

#include "framework/util/Util.h"

namespace soma {

InfoEntry EntryForm::Filled(ModelExtensionInfo entry) const {
    entry.NameCN = mNameCN->Value();
    entry.NameEN = mNameEN->Value();
    entry.Content = mContent->Value();
    if (const int type = TypeChoice().Value(); type >= 0)
        entry.Type = ModelExtensionInfo::GetTypeName(type);
    return std::make_shared<ModelExtensionInfo>(std::move(entry));
}

void ModelToolInfoAddWindow::HideView(const Action<>& action) {
    EntryForm::HideView(action);
    Fill("", "", "");
}

bool ModelToolInfoAddWindow::Confirm() {
    if (mNameCN->Value().empty()) {
        mNameCN->Focus();
        return false;
    }
    const InfoEntry entry = Filled({});
    entry->Id = Util::CreateIDByTime();
    mEditor->library.Add(entry);
    return true;
}

void ModelToolInfoEditorWindow::ShowView(const Action<>& action) {
    EntryForm::ShowView(action);
    if (const InfoEntry entry = mTool->ModelEditorInfo.Value())
        UpdateField(*entry);
}

void ModelToolInfoEditorWindow::UpdateField(const ModelExtensionInfo& entry) {
    // Kept by value: typing changes nothing outside the form until Confirm makes a new entry from
    // it.
    mEdited = entry;
    Fill(entry.NameCN, entry.NameEN, entry.Content);
    TypeChoice().SetValue(entry.GetTypeIndex());
}

bool ModelToolInfoEditorWindow::Confirm() {
    const InfoEntry entry = Filled(mEdited);
    mTool->ModelEditorInfo.SetValue(entry);
    mTool->ReplaceEntry(entry);
    return true;
}

} // namespace soma
