#pragma once

#include <string>

#include "engine/core/Fields.h"

namespace soma {

/// Whose layout a build follows, whatever system it runs on: desktop builds that of Windows, phone builds Android's.
enum class BuildPlatform { Windows, Android };

class PathUtil {
public:
    static inline BuildPlatform Platform = BuildPlatform::Windows;

    /// These two end in "/".
    static std::string GetStreamingAssetsPath();
    static std::string GetWritePath();
    /// A rooted path and an address stay as they are.
    static std::string FromStreamingAssets(const std::string& path);
    /// The working folder.
    static std::string GetAssetRootPath();

    /// The streaming-assets folder, or for Android the writable one.
    static std::string GetPlatformPath();
    static std::string GetPlatformName();
    /// Creates the folder.
    static std::string GetAssetBundleOutPath();
    static std::string GetWWWPath();
};

enum class LOADPATHWAY { streaming, sdcard, http };

class GlobalBehaviour {
public:
    static inline LOADPATHWAY loadPathType = LOADPATHWAY::streaming;

    static std::string Path(const std::string& path);
};

struct PathData {
    std::string ShortPath;
    std::string FullPath;

    void Describe(Fields& fields);
};

} // namespace soma
