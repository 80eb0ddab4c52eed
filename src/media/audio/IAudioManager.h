#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"

namespace soma {

class AudioClip;
class AudioSource;
class IAudioLoader;

/// Plays clips by id: one piece of music, and sounds from a pool of sources. Only builds with sound register one.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    /// Sets how many free sources are kept. `path` is not used, and nothing else needs this call.
    virtual void Initial(const std::string& path, int poolCount) = 0;
    virtual IAudioLoader* GetAudioLoader() const = 0;
    virtual void SetAudioLoader(IAudioLoader* loader) = 0;
    /// Ends all sounds without raising their callbacks. The music goes on.
    virtual void Clear() = 0;

    /// From 0 to 1; both are remembered between runs.
    virtual void SetBGMusicVolume(float volume) = 0;
    virtual void SetSoundVolume(float volume) = 0;

    virtual void PlayBGMusic(const std::string& id, bool loop) = 0;
    virtual AudioSource* PlaySound(const std::string& id, Action<> ended = {}) = 0;
    virtual void StopAudio(const std::string& id) = 0;

    virtual std::shared_ptr<AudioClip> GetAudioClip(const std::string& id) = 0;
    /// Looks each clip up, which logs those that are not loaded.
    virtual void PreloadAudioClip(const std::vector<std::string>& ids) = 0;
    /// The source that last started this clip, or null.
    virtual AudioSource* GetUsingAudioSource(const std::string& id) = 0;
};

} // namespace soma
