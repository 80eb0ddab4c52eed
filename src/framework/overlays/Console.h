#pragma once

#include <string>

#include "engine/io/Folders.h"
#include "framework/core/Any.h"
#include "framework/singletons/MonoSingleton.h"

namespace soma {

/// A log that is switched off: what is sent here goes nowhere. `soma::Log` is the one that writes.
class Console : public MonoSingleton<Console> {
public:
    static inline std::string LogFileName;
    static std::string LogFolderPath() { return Folders::Share() + "/../Log"; }

    static void Log(std::string_view /*message*/, const Any& /*context*/ = {}) {}
    static void LogWarning(std::string_view /*message*/, const Any& /*context*/ = {}) {}
    static void LogError(std::string_view /*message*/, const Any& /*context*/ = {}) {}
    static void WriteLogInFile(std::string_view /*message*/, std::string_view /*context*/ = {}) {}
};

} // namespace soma
