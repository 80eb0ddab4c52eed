#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/AudioClip.h"

namespace soma {

/// Loads clips in groups, one for each folder that a manifest names. Under the root "Audios/Bundles/" the line
/// "Audios/Bundles/heart/beat.mp3" is the clip "heart/beat" of the group "heart". A failure is logged.
class IAudioLoader {
public:
    using Clips = std::map<std::string, std::shared_ptr<AudioClip>>;

    virtual ~IAudioLoader() = default;

    /// The loaded clips by id.
    virtual Clips& DicAudioClips() = 0;

    /// Adds a manifest's lines to the groups.
    virtual Routine LoadAsynFest(std::string path) = 0;
    /// A group is fetched once until it is unloaded, even if that fails.
    virtual Routine LoadAsynAudios(std::vector<std::string> groupIds) = 0;
    /// Forgets the manifests too.
    virtual void ClearAll() = 0;
    virtual void UnloadAudios(const std::vector<std::string>& groupIds) = 0;
    /// Null unless it is loaded.
    virtual std::shared_ptr<AudioClip> GetAudioClip(const std::string& id) const = 0;
};

} // namespace soma
