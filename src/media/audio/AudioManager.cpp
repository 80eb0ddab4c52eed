/*
 * Plays one music track and any number of overlapping sounds. A sound takes an idle source or a
 * new one, is listed in `mUsed` with a routine that waits for its end, and then gives the source
 * back to the pool or has it destroyed. Music has a source of its own, whose volume is the saved
 * setting times a fade factor. Clips come from the loader by id or are fetched by address.
 */
#include "media/audio/AudioManager.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Preferences.h"
#include "resources/files/PathUtil.h"

namespace soma {
namespace {

constexpr std::string_view MusicVolumeKey = "MusicVolume", SoundVolumeKey = "SoundVolume";
constexpr float FadeSeconds = 0.5f;

} // namespace

void AudioManager::Created() {
    mMusicVolume = Preferences::GetFloat(MusicVolumeKey, 1);
    mSoundVolume = Preferences::GetFloat(SoundVolumeKey, 1);
}

void AudioManager::Initial(const std::string&, int poolCount) {
    // Limits the idle sources that are kept, not the sounds that play at once.
    mPoolCount = poolCount;
}

void AudioManager::Clear() {
    // The waiting routines use their sources every frame, so they must stop before the sources are
    // destroyed.
    StopRoutines();
    for (const Playing& playing : std::exchange(mUsed, {}))
        playing.source->DestroyNow();
    for (AudioSource* source : std::exchange(mUnused, {}))
        source->DestroyNow();
    mLastSources.clear();
}

void AudioManager::SetBGMusicVolume(float volume) {
    mMusicVolume = volume;
    // Keeps a running fade intact: a setting of 0.8 halfway through gives 0.4.
    Music().volume = mMusicVolume * mMusicFade;
    std::ignore = Preferences::Set(MusicVolumeKey, volume);
}

void AudioManager::SetSoundVolume(float volume) {
    mSoundVolume = volume;
    // Idle sources need no update, since `Play` sets the volume each time.
    for (const Playing& playing : mUsed)
        playing.source->volume = volume;
    std::ignore = Preferences::Set(SoundVolumeKey, volume);
}

AudioSource& AudioManager::Music() {
    if (!mMusic)
        mMusic = Owner().Add<AudioSource>();
    return *mMusic;
}

void AudioManager::PlayBGMusic(const std::string& id, bool loop) {
    // The routine and the tween it waits for are ended separately, so an old fade cannot write
    // `mMusicFade` alongside the new one.
    mChangingMusic.Stop();
    Tween::KillAll(Music());
    // On the source, where `Clear` leaves it running.
    mChangingMusic = Music().Start(ChangeMusic(id, loop));
}

Routine AudioManager::ChangeMusic(std::string id, bool loop) {
    // The clip is swapped at zero volume, between a fade out and a fade in of half a second each.
    co_await FadeMusic(0);
    Music().clip = GetAudioClip(id);
    Music().loop = loop;
    Music().Play();
    co_await FadeMusic(1);
}

Routine AudioManager::FadeMusic(float target) {
    // Starts from the present factor, so a change that interrupts a fade at 0.3 goes on from 0.3
    // without a jump.
    co_await Tween::Value(Music(), mMusicFade, target, FadeSeconds, [this](float fade) {
        mMusicFade = fade;
        Music().volume = mMusicVolume * fade;
    });
}

AudioSource* AudioManager::PlaySound(const std::string& id, Action<> ended) {
    return &Play(id, GetAudioClip(id), std::move(ended));
}

AudioSource& AudioManager::Play(const std::string& id, std::shared_ptr<AudioClip> clip, Action<> ended) {
    // The reference is to the source itself, so it stays valid when its entry leaves `mUnused`.
    AudioSource& source = mUnused.empty() ? Owner().Add<AudioSource>() : *mUnused.front();
    std::erase(mUnused, &source);
    source.clip = std::move(clip);
    source.volume = mSoundVolume;
    source.loop = false;
    source.Play();
    // When an id plays twice at once, the later source replaces the earlier one here, and
    // `StopAudio` reaches only the later.
    mLastSources[id] = source;
    mUsed.push_back({source, id, Start(WaitPlayEnd(source, std::move(ended)))});
    return source;
}

void AudioManager::PlayFile(std::string address) {
    mFetchingFile.Stop();
    // Stores the new address and stops the sound of the previous one. The address is copied here
    // because the next line moves it.
    StopAudio(std::exchange(mLastFile, address));
    mFetchingFile = Start(FetchAndPlay(std::move(address)));
}

Routine AudioManager::FetchAndPlay(std::string address) {
    if (const auto clip = co_await AudioClip::Fetch(address))
        Play(address, *clip, {});
    else
        Log::Error("音频加载错误:{},{}", clip.error(), address);
}

Routine AudioManager::WaitPlayEnd(Handle<AudioSource> source, Action<> ended) {
    // Waits a frame before the first check, so `Play` can list the source in `mUsed` before it is
    // taken out again.
    do
        co_await NextFrame();
    while (source->IsPlaying());
    // The source is given back before the callback, which may therefore start another sound on it.
    UsedToUnused(*source);
    ended();
}

void AudioManager::UsedToUnused(AudioSource& source) {
    std::erase_if(mUsed, [&](const Playing& playing) { return playing.source == &source; });
    source.Stop();
    // Lets go of the clip, so an idle source does not keep it in memory.
    source.clip = nullptr;
    if (std::ssize(mUnused) < mPoolCount)
        mUnused.emplace_back(source);
    else
        source.DestroyNow();
}

void AudioManager::StopAudio(const std::string& id) {
    AudioSource* source = GetUsingAudioSource(id);
    const auto playing = std::ranges::find_if(mUsed, [&](const Playing& used) { return used.source == source; });
    // An id's last source may since have gone idle or been reused for another id; neither may be
    // stopped here.
    if (playing == mUsed.end() || playing->id != id)
        return;
    // Ends the wait as well, so `ended` is not called for a sound that is stopped early.
    playing->waiting.Stop();
    UsedToUnused(*source);
}

std::shared_ptr<AudioClip> AudioManager::GetAudioClip(const std::string& id) {
    Log::Info("{}", id);
    const std::string trimmed(strings::Trim(id));
    auto clip = mLoader ? mLoader->GetAudioClip(trimmed) : nullptr;
    if (!clip)
        Log::Info("加载音频资源  ：{}", trimmed);
    return clip;
}

void AudioManager::PreloadAudioClip(const std::vector<std::string>& ids) {
    for (const std::string& id : ids)
        GetAudioClip(id);
}

AudioSource* AudioManager::GetUsingAudioSource(const std::string& id) {
    const auto found = mLastSources.find(id);
    return found == mLastSources.end() ? nullptr : found->second.Get();
}

void AudioManager::AddClipPath(const std::string& id, std::string path) {
    if (!mClipPaths.try_emplace(id, std::move(path)).second)
        Log::Warning("音频Clip 路径库已包含该ID{}", id);
}

void AudioManager::RemoveClipPath(const std::string& id) {
    if (mClipPaths.erase(id) == 0)
        Log::Warning("音频Clip 路径库没有包含该ID{}", id);
}

Routine AudioManager::IEPreload(std::vector<std::string> paths, Action<float>, Action<> loaded) {
    for (const std::string& path : paths) {
        // The loader may also go while a clip is fetched.
        if (!mLoader) {
            Log::Error("cannot load the sound {}: there is no clip loader", path);
            co_return;
        }
        // "ui/click.mp3" gives the id "ui/click"; the cut is at the first dot.
        const std::string id(strings::Trim(path.substr(0, path.find('.'))));
        // A cached clip is passed over without calling `loaded`, which runs once per fetched clip
        // and not at the end.
        if (mLoader->GetAudioClip(id))
            continue;
        const std::string file = fmt::format("{}Audios/{}", PathUtil::GetStreamingAssetsPath(), strings::Trim(path));
        const auto clip = co_await AudioClip::Fetch(file);
        if (!clip) {
            Log::Error("音频加载失败！id：{}", id);
        } else if (mLoader) {
            // If a clip with this id arrived during the fetch, that one is kept.
            mLoader->DicAudioClips().emplace(id, *clip);
            loaded();
        }
    }
}

} // namespace soma
