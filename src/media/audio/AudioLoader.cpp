/*
 * Reads a manifest of clip paths, groups them by folder and loads the requested groups into a
 * cache by clip id. The manifest must be read before groups are asked for: a group not yet listed
 * loads nothing, yet counts as requested until it is unloaded or everything is cleared. Loads run
 * across suspensions, so they check after each fetch that their request still stands.
 */
#include "media/audio/AudioLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Paths.h"
#include "engine/io/WebLoader.h"

namespace soma {
namespace {

std::string NoramlizePath(std::string_view path) {
    const bool isAddress = paths::IsRemote(path) || path.contains("file:///");
    return std::string(strings::Trim(fmt::format("{}{}", isAddress ? "" : "file:///", path)));
}

} // namespace

Routine AudioLoader::LoadAsynFest(std::string path) {
    const std::string address = NoramlizePath(mFilePath + path);
    const Result<Bytes> file =
        co_await WebLoader::Fetch(address, {}, WebLoader::DefaultTimeout(), WebLoader::Most::Media);
    if (!file)
        co_return Log::Error("音频资源列表加载错误！地址：{},错误信息：{}", address, file.error());
    // A byte order mark left in place would become part of the first line's folder key.
    for (const std::string& line : strings::Split(strings::WithoutByteOrderMark(AsText(*file)), '\n'))
        Parse(strings::Trim(line));
}

void AudioLoader::Parse(std::string_view line) {
    // "Audios/bgm/a.mp3" is filed whole under "Audios/bgm". Lines without a slash, empty ones
    // included, are skipped.
    if (const std::size_t slash = line.rfind('/'); slash != std::string_view::npos)
        mGroups[std::string(line.substr(0, slash))].emplace_back(line);
}

Routine AudioLoader::LoadAsynAudios(std::vector<std::string> groupIds) {
    for (const std::string& groupId : groupIds)
        co_await LoadGroup(GroupKey(groupId));
}

Routine AudioLoader::LoadGroup(std::string key) {
    Log::Info("1.  预加载音频：{}", key);
    if (mRequested.contains(key))
        co_return Log::Info(" 2.  已存在音频：{}", key);
    // Marked before the first suspension, so a second request for the group returns early. If
    // request 1 is unloaded and the group asked for again as 2, the first load sees the other
    // number and ends.
    const int request = mRequested[key] = ++mRequestCount;
    if (!mGroups.contains(key))
        co_return;

    Log::Info("3.  加载音频资源：{}", key);
    // Iterates over a copy, because `mGroups` may be changed or cleared while a clip is fetched.
    for (const std::vector<std::string> clipPaths = mGroups[key]; const std::string& path : clipPaths) {
        const std::string address = NoramlizePath(mFilePath + path);
        const auto clip = co_await AudioClip::Fetch(address);
        // `contains` has to come first, as `[]` would insert the key and so mark the group as
        // requested.
        if (!mRequested.contains(key) || mRequested[key] != request)
            co_return;
        // A failure ends this group only; clips loaded before it stay cached.
        if (!clip)
            co_return Log::Error("音频加载错误:{},{}", clip.error(), address);
        if ((*clip)->Length() == 0)
            co_return Log::Error("音频为空:{}", NoramlizePath(path));
        const std::string id = GetAudioID(path);
        Log::Info("添加到缓存的音频：{}", id);
        // The extension is not part of the id, so "a.mp3" and "a.wav" in one folder collide and
        // the first is kept.
        if (!mClips.emplace(id, *clip).second)
            co_return Log::Error("{}: there is already a clip with the id \"{}\"", path, id);
    }
}

void AudioLoader::ClearAll() {
    mGroups.clear();
    mClips.clear();
    // This also ends loads in progress at their next check. The counter is not reset, so an old
    // number cannot match a later request.
    mRequested.clear();
}

void AudioLoader::UnloadAudios(const std::vector<std::string>& groupIds) {
    // Clips are dropped only for a group that had been requested.
    for (const std::string& groupId : groupIds)
        if (const std::string key = GroupKey(groupId); mRequested.erase(key) > 0 && mGroups.contains(key))
            for (const std::string& path : mGroups[key])
                mClips.erase(GetAudioID(path));
}

std::shared_ptr<AudioClip> AudioLoader::GetAudioClip(const std::string& id) const {
    const auto found = mClips.find(id);
    return found == mClips.end() ? nullptr : found->second;
}

std::string AudioLoader::GroupKey(std::string_view groupId) const {
    // With the root "Audios/", the id "/bgm/" becomes "Audios/bgm", the form of key that `Parse`
    // files under.
    const std::string joined = strings::Replace(RootPath + std::string(groupId), "//", "/");
    // So the empty id names the clips that lie in the root itself.
    return std::string(paths::WithoutTrailingSeparators(strings::Trim(joined)));
}

std::string AudioLoader::GetAudioID(std::string_view clipPath) const {
    if (!clipPath.contains('.') || !clipPath.contains(RootPath))
        return std::string(clipPath);
    // With the root "Audios/", "Audios/bgm/click.mp3" gets the id "bgm/click".
    return std::string(strings::Trim(strings::Replace(clipPath.substr(0, clipPath.rfind('.')), RootPath, "")));
}

} // namespace soma
