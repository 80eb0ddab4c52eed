#pragma once

#include "ar/ARCardInfo.h"
#include "engine/core/Result.h"
#include "engine/render/Texture.h"

namespace soma {

/// Writes a model's pose and its target picture into its folder.
class ARTargetImageInfoMgr {
public:
    /// `imageName` is the picture's file name, `modleName` the folder's name and `modelCN` the model's Chinese name.
    /// The card and its picture, as JPEG, are replaced as one: a save that fails leaves the card before it and the
    /// picture it names. A picture that is there already stays; that is logged and is no failure.
    [[nodiscard]] static Result<> Save(const std::string& modlePath, const std::string& imageName,
                                       const std::string& modleName, const std::string& modelCN,
                                       const ARTransfrom& pose, const Texture& texture);
};

} // namespace soma
