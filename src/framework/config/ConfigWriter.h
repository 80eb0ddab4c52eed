#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace soma {

class ConfigWriter {
public:
    /// Rewrites the line from which `ConfigReader` takes that value. An absent key leaves the file as it is.
    static Result<> WriteDictionary(const std::string& path, std::string_view mainKey, std::string_view subKey,
                                    std::string_view text);
};

} // namespace soma
