/*
 * Manages the entry library: opens, imports and saves it, and lists its entries with numbers. The
 * window does not edit its rows directly. Buttons change the library or open another window, and
 * the library's events then bring mListed up to date, through ListEntries for a whole new content
 * and through the other handlers for a single entry.
 */
#include "tools/editor/windows/ModelToolDataMgrWindow.h"

#include "engine/io/Paths.h"
#include "tools/DialogUtil.h"
#include "tools/packaging/ZipUtils.h"
#include "ui/UIEventCode.h"

namespace soma {

void ModelToolDataMgrWindow::InitView() {
    using Self = ModelToolDataMgrWindow;
    AnatomyModelToolUIBase::InitView();
    mRows.Attach(
        Child("list/Scroll View"), "InfoItem", [this] { return static_cast<int>(mListed.size()); },
        std::bind_front(&Self::FillRow, this));

    auto& library = mTool->ModelListInfos;
    library.OnValueChanged.Add(this, &Self::ListEntries);
    library.OnAdd.Add(this, &Self::OnAdd);
    library.OnRemove.Add(this, &Self::OnRemove);
    library.OnUpdate.Add(this, &Self::OnUpdateAt);

    CloseOn("Button_close");
    OnClick("Button_import", [this] { Start(Load()); });
    OnClick("Button_save", &Self::Save);
    OnClick("Button_add", [] { ShowWindow("ModelToolInfoAddWindow"); });
}

void ModelToolDataMgrWindow::ShowView(const Action<>& action) {
    AnatomyModelToolUIBase::ShowView(action);
    if (const Result<> opened = mEditor->library.Open(); !opened)
        ReportFailure(opened.error());
    // Also after a failed opening, so that the list and the path show what the library holds now.
    ListEntries();
}

Routine ModelToolDataMgrWindow::Load() {
    const std::string path =
        co_await ZipUtils::Open(paths::Parent(mEditor->library.Path()), FileDialog::Filter("文件(*.dat)", "*.dat"));
    // An empty path means that no file was chosen, which is no failure.
    if (path.empty())
        co_return;
    if (const Result<> imported = mEditor->library.Import(path); !imported)
        ReportFailure(imported.error());
}

void ModelToolDataMgrWindow::Save() {
    const Result<std::string> path = mEditor->library.Save();
    // Success with an empty path is how the library says that it had nothing to write. It gets its
    // own message, so that it is not reported as saved.
    if (path && path->empty())
        ShowWindow("TipWindow", "信息库为空，未保存");
    else
        ReportSave(path ? Result<>() : Fail(path), "信息库");
}

void ModelToolDataMgrWindow::UpdateItem(InfoEntry entry) {
    // Set before the window opens, since the editor window fills its fields from this value when
    // it is shown.
    mTool->ModelEditorInfo.SetValue(std::move(entry));
    ShowWindow("ModelToolInfoEditorWindow");
}

void ModelToolDataMgrWindow::ListEntries() {
    mListed.clear();
    for (const InfoEntry& entry : mTool->ModelListInfos)
        mListed.push_back({mListed.size() + 1, entry});
    mRows.Invalidate();
    SetText("Text_path", mEditor->library.Path());
}

void ModelToolDataMgrWindow::OnAdd(const InfoEntry& entry) {
    // The size before the entry is appended is the index of its row: with three rows listed, row 3
    // is revealed and gets the number 4.
    mRows.Reveal(static_cast<int>(mListed.size()));
    mListed.push_back({mListed.size() + 1, entry});
}

void ModelToolDataMgrWindow::OnRemove(const InfoEntry& entry) {
    // Compares the pointers, not the ids, so just the row of this very object goes. The others
    // keep their numbers until ListEntries runs: removing the second of three leaves 1 and 3.
    if (const auto row = std::ranges::find(mListed, entry, &Row::entry); row != mListed.end())
        mListed.erase(row);
    mRows.Invalidate();
}

void ModelToolDataMgrWindow::OnUpdateAt(const InfoEntry& before, const InfoEntry& after) {
    if (const auto row = std::ranges::find(mListed, before, &Row::entry); row != mListed.end())
        row->entry = after;
    mRows.Invalidate();
}

void ModelToolDataMgrWindow::FillRow(SceneObject& row, int index) {
    // The handlers below capture this shared pointer and not the index, which would be wrong once
    // a row above is removed.
    const InfoEntry entry = mListed[index].entry;
    row.SetName("InfoItem_" + entry->Id);
    SetTextIn(row, "Text_num", std::to_string(mListed[index].number));
    SetTextIn(row, "Text_id", entry->Id);
    SetTextIn(row, "Text_nameCn", entry->NameCN);
    SetTextIn(row, "Text_nameEn", entry->NameEN);
    SetTextIn(row, "Text_type", entry->Type);
    SetTextIn(row, "Text_cnt", entry->Content);
    row.Find("Button_delete")->Get<Button>()->OnClick = {this, [this, entry] { mTool->ModelListInfos.Remove(entry); }};
    row.Find("Button_editor")->Get<Button>()->OnClick = {this, [this, entry] { UpdateItem(entry); }};
}

} // namespace soma
