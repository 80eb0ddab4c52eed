#pragma once

#include "resources/tables/TreeMenuData.h"

namespace soma::anatomy {

/// A row as it stands in the menu's flat list. Handlers of a pick get one in an `Any`: `data.Get<TreeMenuCell>()`.
struct TreeMenuCell {
    /// 1 for a top row.
    int Level = 0;
    std::shared_ptr<TreeMenuData> treeMenuData;
    int Index = 0;
    /// Whether the rows below it are out of the list.
    bool IsFold = true;
    /// Kept with the row, so that it moves along when rows above it fold.
    bool IsMarked = false;
};

} // namespace soma::anatomy
