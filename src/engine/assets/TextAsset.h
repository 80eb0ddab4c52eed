#pragma once

#include "engine/core/Object.h"
#include "engine/core/Result.h"
#include "engine/core/Strings.h"

namespace soma {

/// A file that was packed as it is: text, or any bytes.
class TextAsset : public Asset {
public:
    Bytes bytes;

    std::string Text() const { return std::string(strings::WithoutByteOrderMark(AsText(bytes))); }
};

} // namespace soma
