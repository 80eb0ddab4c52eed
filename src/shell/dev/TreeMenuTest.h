#pragma once

#include "anatomy/menu/TreeMenuController.h"

namespace soma {

/// Shows "treemenu.dat" of the streaming-assets folder in the anatomy viewer's tree menu, with no model behind it.
class TreeMenuTest : public Component {
public:
    void Clear() { treeMenuController->Clear(); }
    void Describe(Fields& fields) override;

private:
    void Created() override;
    void FirstFrame() override { treeMenuController->LoadData(treeMenuDataList.InfoList); }

    Handle<RecyclingList> listScroller;
    std::shared_ptr<Template> listCellView;
    std::unique_ptr<anatomy::TreeMenuController> treeMenuController;
    anatomy::TreeMenuDataList treeMenuDataList;
};

} // namespace soma
