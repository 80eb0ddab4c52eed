#pragma once

#include <map>

#include "engine/media/AudioSource.h"
#include "framework/singletons/MonoSingleton.h"
#include "media/audio/IAudioLoader.h"
#include "media/audio/IAudioManager.h"

namespace soma {

/// Its sources are components on its own object.
class AudioManager : public MonoSingleton<AudioManager>, public IAudioManager {
public:
    void Initial(const std::string& path, int poolCount) override;
    IAudioLoader* GetAudioLoader() const override { return mLoader; }
    void SetAudioLoader(IAudioLoader* loader) override { mLoader = loader; }
    void Clear() override;

    float MusicVolume() const { return mMusicVolume; }
    void SetBGMusicVolume(float volume) override;
    void SetSoundVolume(float volume) override;

    /// The music that plays fades out, and then this fades in.
    void PlayBGMusic(const std::string& id, bool loop) override;
    /// A clip that is not loaded ends in the next frame.
    AudioSource* PlaySound(const std::string& id, Action<> ended = {}) override;
    /// Fetches a file or address and plays it under that id, in place of the last such one. A failure is logged.
    void PlayFile(std::string address);
    /// Its callback is not raised.
    void StopAudio(const std::string& id) override;

    std::shared_ptr<AudioClip> GetAudioClip(const std::string& id) override;
    void PreloadAudioClip(const std::vector<std::string>& ids) override;
    AudioSource* GetUsingAudioSource(const std::string& id) override;

    void AddClipPath(const std::string& id, std::string path);
    void RemoveClipPath(const std::string& id);
    /// Loads single files of "Audios/" in the streaming-assets folder; an id is a path up to its first ".". `loaded`
    /// is raised for each, and `progress` never. Without a loader it logs an error and ends.
    Routine IEPreload(std::vector<std::string> paths, Action<float> progress = {}, Action<> loaded = {});

    // These need a loader.

    Routine LoadAsynAudioFest(std::string path) { return mLoader->LoadAsynFest(std::move(path)); }
    Routine LoadAsynAudios(std::vector<std::string> groupIds) { return mLoader->LoadAsynAudios(std::move(groupIds)); }
    void ClearAudios(const std::string& groupId) { mLoader->UnloadAudios({groupId}); }

private:
    struct Playing {
        Handle<AudioSource> source;
        std::string id;
        RoutineHandle waiting{};
    };

    void Created() override;
    AudioSource& Music();
    Routine ChangeMusic(std::string id, bool loop);
    Routine FadeMusic(float target);
    AudioSource& Play(const std::string& id, std::shared_ptr<AudioClip> clip, Action<> ended);
    Routine FetchAndPlay(std::string address);
    Routine WaitPlayEnd(Handle<AudioSource> source, Action<> ended);
    void UsedToUnused(AudioSource& source);

    Handle<IAudioLoader> mLoader;
    std::map<std::string, std::string> mClipPaths;
    int mPoolCount = 3;
    float mMusicVolume = 1, mSoundVolume = 1;

    Handle<AudioSource> mMusic;
    /// The share of the music volume that a fade leaves.
    float mMusicFade = 1;
    RoutineHandle mChangingMusic;

    std::vector<Handle<AudioSource>> mUnused;
    std::vector<Playing> mUsed;
    std::map<std::string, Handle<AudioSource>> mLastSources;
    std::string mLastFile;
    RoutineHandle mFetchingFile;
};

} // namespace soma
