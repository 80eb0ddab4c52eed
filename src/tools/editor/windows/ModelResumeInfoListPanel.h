#pragma once

#include "tools/editor/windows/AnatomyModelToolUIBase.h"
#include "tools/editor/windows/RowList.h"

namespace soma {

/// The list from which entries are attached to the part in the inspector: the library, or while that is empty, the
/// model's own entries.
class ModelResumeInfoListPanel : public AnatomyModelToolUIBase {
public:
    void InitView() override;
    void ShowView(const Action<>& action) override;
    void Update() override { mRows.Update(); }

    /// A summary replaces the one before, and any other entry joins the links.
    void AddInfoEvent(InfoEntry entry);

private:
    void ListEntries();
    void FillRow(SceneObject& row, int index);

    /// One for each id.
    std::vector<InfoEntry> mEntries;
    RowList mRows;
};

/// The inspector's other side list, which has no controls.
class ModelReleationInfoListPanel : public AnatomyModelToolUIBase {};

} // namespace soma
