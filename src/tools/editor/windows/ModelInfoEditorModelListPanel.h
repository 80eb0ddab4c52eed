#pragma once

#include "tools/editor/windows/AnatomyModelToolUIBase.h"
#include "tools/editor/windows/RowList.h"

namespace soma {

/// Lists the parts or the markers: red once they have a summary or links, grey until then. Its tabs set the mode.
class ModelInfoEditorModelListPanel : public AnatomyModelToolUIBase {
public:
    void InitView() override;
    void Update() override { ShownRows().Update(); }

private:
    void SetMode(InfoEditorEnumType mode);
    void ShowMode(InfoEditorEnumType mode);
    bool ListsMarkers() const { return mTool->infoEditorEnumType == InfoEditorEnumType::HOTPOINT; }
    RowList& ShownRows() { return ListsMarkers() ? mMarkerRows : mPartRows; }

    void FillRow(SceneObject& row, int index);
    void Select(anatomy::IModelView* view);
    void UpdateClickObject(const Handle<SceneObject>& object);

    RowList mPartRows;
    RowList mMarkerRows;
};

} // namespace soma
