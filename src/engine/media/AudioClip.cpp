/*
 * Turns an encoded sound file into samples that lie in memory whole. `Fetch` downloads the file
 * and decodes it on a worker before it makes the clip, while a clip built from bytes holds them
 * until `Samples` first needs the sound. Both ways go through `Decode`, which joins the pieces a
 * codecs decoder gives.
 */
#include "engine/media/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Threads.h"
#include "engine/io/Paths.h"
#include "engine/io/WebLoader.h"
#include "engine/media/Codecs.h"

namespace soma {
namespace {

/// Clips lie in memory whole, at ten megabytes a minute.
constexpr int MostMinutes = 60;

} // namespace

bool AudioClip::IsSoundFile(std::string_view path) {
    const std::string extension = strings::Lower(paths::Extension(path));
    return extension == ".wav" || extension == ".mp3" || extension == ".ogg";
}

Task<Result<std::shared_ptr<AudioClip>>> AudioClip::Fetch(std::string address) {
    auto file = co_await WebLoader::Fetch(address, {}, WebLoader::DefaultTimeout(), WebLoader::Most::Media);
    if (!file)
        co_return Fail(file);
    auto sound = co_await OnWorker([bytes = std::move(*file)]() mutable { return Decode(std::move(bytes)); });
    if (!sound)
        co_return Fail(sound);
    auto clip = std::make_shared<AudioClip>(std::move(*sound));
    clip->name = paths::Stem(address);
    co_return clip;
}

Result<Sound> AudioClip::Decode(Bytes file) {
    // A recording of more than 60 * 60 = 3600 seconds fails as a whole; it is not cut to that
    // length.
    const auto decoder = codecs::Open({.kind = codecs::Input::Kind::Memory,
                                       .bytes = std::move(file),
                                       .wantsSound = true,
                                       .mostSoundSeconds = MostMinutes * 60});
    if (!decoder)
        return Fail(decoder);
    Sound sound;
    for (;;) {
        const auto next = (*decoder)->NextSamples();
        if (!next)
            return Fail(next);
        // No piece and no error means the end of the stream, so what has been gathered is
        // complete.
        if (!*next)
            return sound;
        const auto& samples = (*next)->sound.samples;
        sound.samples.insert(sound.samples.end(), samples.begin(), samples.end());
    }
}

const std::shared_ptr<const Sound>& AudioClip::Samples() const {
    if (!mSound) {
        auto decoded = Decode(std::move(mFile));
        if (!decoded)
            Log::Error("The sound \"{}\" cannot be played: {}", name, decoded.error());
        // After a failure an empty sound is stored, so later calls return that and neither decode
        // nor log again. The bytes have been moved out by then.
        mSound = std::make_shared<Sound>(std::move(decoded).value_or(Sound()));
    }
    return mSound;
}

} // namespace soma
