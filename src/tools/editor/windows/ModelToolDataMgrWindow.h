#pragma once

#include "tools/editor/windows/AnatomyModelToolUIBase.h"
#include "tools/editor/windows/RowList.h"

namespace soma {

/// Lists the library's entries, and imports and saves its file.
class ModelToolDataMgrWindow : public AnatomyModelToolUIBase {
public:
    ModelToolDataMgrWindow() : AnatomyModelToolUIBase(UIViewType::Popup) {}

    void InitView() override;
    void ShowView(const Action<>& action) override;
    void Update() override { mRows.Update(); }

    Routine Load();
    void Save();
    /// Opens the edit window.
    void UpdateItem(InfoEntry entry);

private:
    /// A row keeps its number when one above it is deleted.
    struct Row {
        std::size_t number;
        InfoEntry entry;
    };

    void ListEntries();
    void OnAdd(const InfoEntry& entry);
    void OnRemove(const InfoEntry& entry);
    void OnUpdateAt(const InfoEntry& before, const InfoEntry& after);
    void FillRow(SceneObject& row, int index);

    std::vector<Row> mListed;
    RowList mRows;
};

} // namespace soma
