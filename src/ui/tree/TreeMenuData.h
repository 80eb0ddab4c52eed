#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "ui/tree/IModeData.h"

namespace soma {

class Sprite;
class TreeMenuController;
struct ITreeMenuData;

using TreeRows = std::vector<std::shared_ptr<ITreeMenuData>>;

/// One row of a tree that is shown as a flat list.
struct ITreeMenuData {
    virtual ~ITreeMenuData() = default;

    /// Its place in the list.
    int Index = 0;
    /// 0 for the top level.
    int Level = 0;
    /// True while its children are not shown.
    bool IsFold = true;
    Handle<soma::TreeMenuController> TreeMenuController;
    /// The rows that were last inserted below it; folding leaves them here.
    TreeRows ChildrenMenuList;
};

template <class T>
struct TreeMenuData : ITreeMenuData {
    std::shared_ptr<T> Data;
};

struct TreeCellMenuData : TreeMenuData<IModeData> {
    std::shared_ptr<Sprite> Background;

    /// Folds the row: all that lies below it, at any depth, leaves the list.
    void HideChidren();
};

} // namespace soma
