#pragma once

#include "anatomy/menu/TreeMenuController.h"
#include "engine/canvas/controls/Button.h"

namespace soma::anatomy {

/// One row of the tree menu: indented by its level, with an arrow or the icon of its type, and its mark.
class TreeMenuButtonView : public ListCell {
public:
    Handle<TreeMenuController> controller;

    void SetData(TreeMenuController::Cell cell);
    void RefreshCellView() override;

protected:
    void Created() override;

private:
    SceneObject& Part(std::string_view name) const;

    TreeMenuController::Cell menuData;
    Handle<Button> button;
    /// The template's, which text rows keep.
    ColorSet mTextColors;
};

} // namespace soma::anatomy
