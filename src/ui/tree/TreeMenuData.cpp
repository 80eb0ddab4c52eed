/*
 * Folds a row by collecting its whole subtree depth first, descendants before their parent, and
 * has the controller remove them in one call.
 */
#include "ui/tree/TreeMenuData.h"

#include "ui/tree/TreeMenuController.h"

namespace soma {
namespace {

void Fold(ITreeMenuData& row, TreeRows& below) {
    row.IsFold = true;
    for (const auto& child : row.ChildrenMenuList) {
        Fold(*child, below);
        below.push_back(child);
    }
}

} // namespace

void TreeCellMenuData::HideChidren() {
    TreeRows below;
    Fold(*this, below);
    if (!below.empty() && TreeMenuController)
        TreeMenuController->RemoveData(below);
}

} // namespace soma
