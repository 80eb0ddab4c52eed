#pragma once

#include "media/audio/IAudioLoader.h"

namespace soma {

class AudioLoader : public Object, public IAudioLoader {
public:
    /// The folder or address that manifests and their lines start from, with its "/".
    std::string mFilePath;
    /// What group ids and clip ids leave out of a line.
    std::string RootPath;

    AudioLoader(std::string filePath, std::string rootPath)
        : mFilePath(std::move(filePath)), RootPath(std::move(rootPath)) {}

    Clips& DicAudioClips() override { return mClips; }
    Routine LoadAsynFest(std::string path) override;
    Routine LoadAsynAudios(std::vector<std::string> groupIds) override;
    void ClearAll() override;
    void UnloadAudios(const std::vector<std::string>& groupIds) override;
    std::shared_ptr<AudioClip> GetAudioClip(const std::string& id) const override;

private:
    void Parse(std::string_view line);
    Routine LoadGroup(std::string key);
    std::string GroupKey(std::string_view groupId) const;
    std::string GetAudioID(std::string_view clipPath) const;

    Clips mClips;
    /// Clip paths by folder.
    std::map<std::string, std::vector<std::string>> mGroups;
    /// The groups that were asked for, each with the number of its request: a load that is no longer the one ends.
    std::map<std::string, int> mRequested;
    int mRequestCount = 0;
};

} // namespace soma
