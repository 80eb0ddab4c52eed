/*
 * Mixes the queued sounds of all living voices into one SDL output. Each voice registers itself
 * with the shared `Speaker`, whose callback runs on SDL's audio thread and lets them add their
 * samples one after the other. A fractional cursor walks through a voice's pieces, and the same
 * cursor yields the time that callers see. One mutex covers the voices, their queues and their
 * settings, and it is not recursive: methods that lock it must not be called while it is held.
 */
#include "engine/media/Voice.h"

#include <mutex>

#include <SDL.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedSet.h"
#include "engine/scene/World.h"

namespace soma {

class Voice::Speaker {
public:
    /// Guards `voices` and all that is in them.
    static inline std::mutex mutex;
    // Plain pointers: the constructor and destructor of `Voice` keep the set right under the
    // mutex, so the callback never meets a destroyed voice.
    static inline OrderedSet<Voice> voices;

    static bool IsOpen() {
        if (Clock::FixedStep() || World::IsShuttingDown())
            return false;
        // An empty `mDevice` means not tried yet, and 0 means failed, so a computer without sound
        // is asked only once.
        if (!mDevice)
            Open();
        return *mDevice != 0;
    }

private:
    static void Open() {
        SDL_AudioSpec wanted{};
        wanted.freq = Sound::Rate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = Sound::Channels;
        // In sample pairs: 1024 at 44,100 Hz are about 23 milliseconds.
        wanted.samples = 1024;
        wanted.callback = Mix;
        // Must come before SDL starts, which would otherwise put its own handlers on the interrupt
        // and terminate signals.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // With no place given for the obtained format, SDL converts for the device, and `Mix` can
        // rely on stereo floats at `Sound::Rate`.
        mDevice = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0) : 0;
        if (*mDevice == 0)
            Log::Warning("There is no sound output: {}", SDL_GetError());
        else
            SDL_PauseAudioDevice(*mDevice, 0);
        World::AtShutdown([] {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            mDevice.reset();
        });
    }

    static void Mix(void*, std::uint8_t* bytes, int size) {
        const std::span samples(reinterpret_cast<float*>(bytes), size / sizeof(float));
        // SDL does not clear the buffer, and the voices add to what is there.
        std::ranges::fill(samples, 0.f);
        const std::scoped_lock lock(mutex);
        for (Voice* voice : voices.Items())
            voice->MixInto(samples);
        // Limits the sum and not each voice: two at 0.8 make 1.6, which becomes 1.
        for (float& sample : samples)
            sample = std::clamp(sample, -1.f, 1.f);
    }

    /// 0 once opening has failed.
    static inline std::optional<SDL_AudioDeviceID> mDevice;
};

Voice::Voice() {
    const std::scoped_lock lock(Speaker::mutex);
    Speaker::voices.Add(this);
}

Voice::~Voice() {
    const std::scoped_lock lock(Speaker::mutex);
    Speaker::voices.Remove(this);
}

bool Voice::HasSpeaker() {
    return Speaker::IsOpen();
}

void Voice::Set(const Settings& settings) {
    const std::scoped_lock lock(Speaker::mutex);
    mSettings = settings;
}

void Voice::Queue(std::shared_ptr<const Sound> piece, std::optional<double> seconds) {
    // An empty piece would divide by zero below, and in a loop `FindPiece` would take a remainder
    // by 0.
    if (piece->Count() == 0)
        return;
    // Half a second of samples that stands for one second gets a scale of 2.
    const double scale = seconds ? *seconds / piece->Seconds() : 1;
    HasSpeaker();
    const std::scoped_lock lock(Speaker::mutex);
    mPieces.push_back({std::move(piece), scale});
}

void Voice::Clear() {
    const std::scoped_lock lock(Speaker::mutex);
    mPieces.clear();
    mCursor = mPassed = 0;
}

void Voice::Advance(double seconds) {
    // With a speaker the callback moves the cursor, and doing it here too would play at double
    // speed. Both calls come before the lock, as `IsEmpty` takes it itself.
    if (IsEmpty() || HasSpeaker())
        return;
    const std::scoped_lock lock(Speaker::mutex);
    if (!mSettings.isPaused)
        mCursor += seconds * Sound::Rate * mSettings.rate;
    FindPiece();
}

bool Voice::IsEmpty() const {
    const std::scoped_lock lock(Speaker::mutex);
    return mPieces.empty();
}

double Voice::Time() const {
    const std::scoped_lock lock(Speaker::mutex);
    // With 44,100 samples passed and the cursor at 11,025 in a piece of scale 2, this is 66,150 /
    // 44,100 = 1.5 seconds.
    return (mPassed + (mPieces.empty() ? 0 : mCursor * mPieces.front().scale)) / Sound::Rate;
}

// The caller holds the mutex. What the cursor overshoots is carried over: 1005 in a piece of 1000
// becomes 5 in the next. A loop leaves `mPassed` alone, which is why its time goes back.
bool Voice::FindPiece() {
    while (!mPieces.empty() && mCursor >= mPieces.front().sound->Count()) {
        const auto count = static_cast<double>(mPieces.front().sound->Count());
        if (mSettings.loop && mPieces.size() == 1) {
            mCursor = std::fmod(mCursor, count);
        } else {
            mCursor -= count;
            mPassed += count * mPieces.front().scale;
            mPieces.pop_front();
        }
    }
    return !mPieces.empty();
}

void Voice::MixInto(std::span<float> samples) {
    // Also scales 16-bit samples to floats, so that -32768 becomes -1 at full volume.
    const float gain = Clamp01(mSettings.volume) / 32768;
    for (std::size_t at = 0; at < samples.size() && !mSettings.isPaused && FindPiece(); at += Sound::Channels) {
        const Sound& piece = *mPieces.front().sound;
        const auto before = static_cast<std::size_t>(mCursor);
        // The last sample of a piece has no successor in it and is blended with itself.
        const std::size_t after = std::min(before + 1, piece.Count() - 1);
        for (int channel = 0; channel < Sound::Channels; ++channel)
            samples[at + channel] += gain * Lerp<float>(piece.samples[before * Sound::Channels + channel],
                                                        piece.samples[after * Sound::Channels + channel],
                                                        static_cast<float>(mCursor - before));
        // The cursor may stop between samples: at 10.25 the output is three quarters of sample 10
        // and one quarter of sample 11.
        mCursor += mSettings.rate;
    }
}

} // namespace soma
