#pragma once

#include "ar/ARCardInfo.h"
#include "engine/core/Result.h"
#include "engine/render/Texture.h"

namespace soma {

/// Writes a model's pose and its target picture into its folder.
class ARTargetImageInfoMgr {
public:
    /// `imageName` is the picture's file name, `modleName` the folder's name and `modelCN` the model's Chinese name.
    [[nodiscard]] Result<> SaveARConfigInfo(const std::string& modlePath, const std::string& imageName,
                                            const std::string& modleName, const std::string& modelCN,
                                            const ARTransfrom& pose);
    /// As JPEG, under the name last saved. A picture that is there already stays; that is logged and is no failure.
    [[nodiscard]] Result<> SaveTexture(const Texture& texture) const;

private:
    std::string mImagePath;
};

} // namespace soma
