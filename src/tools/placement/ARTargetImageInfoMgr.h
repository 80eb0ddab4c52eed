#pragma once

#include "ar/ARCardInfo.h"
#include "engine/core/Result.h"
#include "engine/io/Picture.h"

namespace soma {

/// Writes a model's pose and its target picture into its folder.
class ARTargetImageInfoMgr {
public:
    /// `imageName` is the picture's file name, `modleName` the folder's name and `modelCN` the model's Chinese name.
    /// The card, its picture as JPEG and what is compiled of that for tracking are replaced as one: a save that fails
    /// leaves the card before it and the picture it names. A picture that is there already stays; that is logged and
    /// is no failure. Learning the picture takes more than half a second: call it on a worker.
    [[nodiscard]] static Result<> Save(const std::string& modlePath, const std::string& imageName,
                                       const std::string& modleName, const std::string& modelCN,
                                       const ARTransfrom& pose, const Picture& picture);
};

} // namespace soma
