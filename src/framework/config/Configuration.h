#pragma once

#include <string>

#include "framework/config/ConfigReader.h"
#include "framework/singletons/MonoSingleton.h"

namespace soma {

/// The one configuration file of the application.
class Configuration : public MonoSingleton<Configuration> {
public:
    /// Starts to read the file at `configPath`, which begins with "/", in the streaming-assets folder, unless one is
    /// loaded or loading. A failure is logged and may be tried again.
    static void LoadConfig(std::string_view configPath);
    static bool IsDone() { return Instance().mIsDone; }
    /// Does nothing once a file has been loaded.
    static void Load(ByteView bytes);

    /// "mainKey.subKey" when either is absent.
    static std::string Get(std::string_view mainKey, std::string_view subKey);
    static const ConfigSection* Get(std::string_view mainKey);
    /// 0 when the value is no number.
    static int GetInt(std::string_view mainKey, std::string_view subKey);
    static float GetFloat(std::string_view mainKey, std::string_view subKey);
    static int GetChildCount(std::string_view mainKey);
    /// The value without the quotes around it and the ";" after it.
    static std::string GetContent(std::string_view mainKey, std::string_view subKey);
    /// Writes to the file; what has been loaded stays as it is.
    static Result<> SetContent(std::string_view mainKey, std::string_view subKey, std::string_view text);

private:
    Routine Fetch();

    std::string mPath;
    RoutineHandle mFetch;
    bool mIsDone = false;
    ConfigSections mSections;
};

} // namespace soma
