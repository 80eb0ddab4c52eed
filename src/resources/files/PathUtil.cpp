/*
 * Builds folder paths and addresses from the folders of the system and two static settings,
 * `Platform` and `loadPathType`. Both are read at each call, so a change affects later calls but
 * not paths already handed out.
 */
#include "resources/files/PathUtil.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"

namespace soma {

std::string PathUtil::GetStreamingAssetsPath() {
    return paths::AsFolder(Folders::StreamingAssets());
}

std::string PathUtil::FromStreamingAssets(const std::string& path) {
    return path.contains("://") ? path : paths::Join(Folders::StreamingAssets(), path);
}

std::string PathUtil::GetWritePath() {
    return paths::AsFolder(Folders::Writable());
}

std::string PathUtil::GetAssetRootPath() {
    return Folders::Working();
}

std::string PathUtil::GetPlatformPath() {
    return Platform == BuildPlatform::Android ? Folders::Writable() : Folders::StreamingAssets();
}

std::string PathUtil::GetPlatformName() {
    return std::string(EnumName(Platform));
}

std::string PathUtil::GetAssetBundleOutPath() {
    const std::string path = paths::Join(GetPlatformPath(), GetPlatformName());
    // A failure is only logged; the path is returned even if the folder could not be made.
    if (const auto created = Files::CreateFolder(path); !created)
        Log::Error("{}", created.error());
    return path;
}

std::string PathUtil::GetWWWPath() {
    return (Platform == BuildPlatform::Android ? "jar:file://" : "file:///") + GetAssetBundleOutPath();
}

std::string GlobalBehaviour::Path(const std::string& path) {
    return loadPathType == LOADPATHWAY::sdcard ? "file:///" + path : path;
}

void PathData::Describe(Fields& fields) {
    fields.Add("ShortPath", ShortPath);
    fields.Add("FullPath", FullPath);
}

} // namespace soma
