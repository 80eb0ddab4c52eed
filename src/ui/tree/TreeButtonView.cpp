#include "ui/tree/TreeButtonView.h"

namespace soma {

void TreeButtonView::SetData(const std::shared_ptr<ITreeMenuData>& row) {
    TreeViewData = std::dynamic_pointer_cast<TreeCellMenuData>(row);
    if (!TreeViewData || !TreeViewData->Data)
        return;
    Index = TreeViewData->Index;
    Name = TreeViewData->Data->Name;
    ID = TreeViewData->Data->ID;
}

void TreeButtonView::Created() {
    button = Owner().Get<Button>();
    button->OnClick.Add(this, &TreeButtonView::RegistButtonEvent);
}

void TreeButtonView::Destroyed() {
    if (button)
        button->OnClick.Clear();
}

} // namespace soma
