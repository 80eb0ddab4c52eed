#pragma once

#include "resources/tables/DataInfoBase.h"

namespace soma::anatomy {

/// A row of the anatomy viewer's menu. The namespace keeps it apart from the row of the general tree menu.
struct TreeMenuData {
    std::string Id;
    std::string Name;    ///< A row without one stands for its children.
    std::string Content; ///< The title of a video or picture.
    std::string Type;    ///< "WORD", "AUDIO", "VIDEO", "PIC", "URL", "MODEL" or "ANIM".
    std::string Value;   ///< A path in the model folder, a link, or the name of another model folder.
    std::vector<std::shared_ptr<TreeMenuData>> Child;

    void Describe(Fields& fields);
};

/// Has no index.
class TreeMenuDataList : public DataInfoBase<TreeMenuData> {};

} // namespace soma::anatomy
