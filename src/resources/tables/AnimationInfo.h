#pragma once

#include "resources/tables/DataInfoBase.h"

namespace soma {

/// One clip of an animated model.
struct AnimationInfo {
    std::string Id; ///< The clip's name.
    std::string Name;
    std::string Info;
    std::string Path;    ///< Its thumbnail, in the model folder.
    std::string Content; ///< In the first row: a window to show with the model.

    void Describe(Fields& fields);
};

/// Has no index.
struct AnimationListInfo : DataInfoBase<AnimationInfo> {
    std::string DefaultAnimation;

    void Describe(Fields& fields);
};

} // namespace soma
