#pragma once

#include <string_view>

#include "engine/core/Result.h"

namespace soma {

/// The user's own pictures: an album is a folder in `Folders::Pictures`.
class Gallery {
public:
    /// "{0}" in the pattern becomes the first number from 1 that no file of the album has.
    [[nodiscard]] static Result<> Save(ByteView file, std::string_view album, std::string_view namePattern);
};

} // namespace soma
