#pragma once

#include <string>

#include "engine/tracking/PictureTracker.h"

namespace soma {

/// A printed picture that the tracker has learned. Making one blocks for some tenths of a second.
struct ImageTarget {
    std::string name;
    /// Its width in the scene.
    float scale = 1;
    /// Its height as a share of its width.
    float heightShare = 1;
    PictureTarget learned;

    /// Whether a picture may be learned where what was compiled of it cannot be taken; otherwise that fails.
    enum class Learning : bool { Barred, Allowed };

    /// From a PNG or JPEG file, and what was compiled of it where that has been kept.
    static Result<ImageTarget> FromImageFile(ByteView file, std::string name, float scale,
                                             std::optional<CompiledPicture> compiled = std::nullopt,
                                             Learning learning = Learning::Allowed);
    /// From the line {"name":…,"scale":…}, followed by a PNG or JPEG file.
    static Result<ImageTarget> FromTargetData(ByteView file, std::optional<CompiledPicture> compiled = std::nullopt,
                                              Learning learning = Learning::Allowed);

    int RuntimeID() const { return learned.Id(); }
};

} // namespace soma
