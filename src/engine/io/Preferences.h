#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace soma {

/// Small values that outlast the program, in "preferences.json" in the writable folder. Nothing is cached, so tools
/// that run side by side see each other's values. A change is on the disk when its call returns; a failure is logged.
class Preferences {
public:
    static bool Has(std::string_view key);
    /// `otherwise` also for a value of another type.
    static std::string GetString(std::string_view key, std::string otherwise = {});
    static float GetFloat(std::string_view key, float otherwise = 0);
    static int GetInt(std::string_view key, int otherwise = 0);

    /// Takes a text or a number.
    static Result<> Set(std::string_view key, Json value);
    static Result<> Remove(std::string_view key) { return Set(key, {}); }
};

} // namespace soma
