/*
 * Decodes a video on a thread of its own and hands the results to a caller that asks by time.
 * `Run` opens the location, then `Decode` fills `mStretch` with frames and sound until enough lies
 * ahead of `mTime`, and sleeps. `Take` moves `mTime` on and empties the stretch, which wakes the
 * thread again; `Seek` swaps in a fresh stretch and leaves moving the decoder to the thread.
 * `mMutex` guards all that both sides share, and `mChanged` signals in both directions.
 */
#include "engine/media/VideoFeed.h"

#include "engine/io/Locations.h"
#include "engine/io/Paths.h"
#include "engine/io/WebLoader.h"
#include "engine/io/WebStream.h"

namespace soma {
namespace {

// Bounds the memory for decoded pictures: at 25 frames a second, 5 of them cover 0.2 seconds.
constexpr std::size_t FramesAhead = 5;
// In seconds.
constexpr double SoundAhead = 1.5;
/// The picture may lag by this much before the clock waits for it.
constexpr double MostLag = 0.5;
/// Time stamps are rounded; sound that is further out than this is moved to its place.
constexpr double SoundSlack = 0.02;
// Caps the zeros that a far-off time stamp can add: a piece stamped an hour late gets 60 seconds,
// which is 2,646,000 samples for each channel.
constexpr double LongestSilence = 60;
constexpr double Rounding = 1e-3;

Result<std::unique_ptr<codecs::Decoder>> Open(const std::string& location, bool wantsSound, std::stop_token stop) {
    // From here on the token is `input.stop`, since `stop` has been moved from.
    codecs::Input input{.wantsPictures = true, .wantsSound = wantsSound, .stop = std::move(stop)};
    if (paths::IsRemote(location)) {
        auto opened = WebStream::Open(location, WebLoader::DefaultTimeout(), input.stop, WebLoader::Most::Media);
        if (!opened)
            return Fail(opened);
        if (auto* whole = std::get_if<Bytes>(&*opened)) {
            input.kind = codecs::Input::Kind::Memory;
            input.bytes = std::move(*whole);
        } else {
            // The callback shares ownership, so the stream lives as long as the input that reads
            // from it.
            std::shared_ptr<WebStream> stream = std::move(std::get<std::unique_ptr<WebStream>>(*opened));
            input.kind = codecs::Input::Kind::Stream;
            input.size = stream->Size();
            input.readAt = [stream](std::uint64_t offset, std::span<std::uint8_t> to) {
                return stream->ReadAt(offset, to);
            };
        }
    } else if (locations::IsInArchive(location)) {
        auto bytes = locations::Read(location);
        if (!bytes)
            return Fail(bytes);
        input.kind = codecs::Input::Kind::Memory;
        input.bytes = std::move(*bytes);
    } else {
        input.address = locations::ToPath(location);
    }
    return codecs::Open(std::move(input));
}

/// Pads or cuts the front, so that the sound begins at `time`.
Sound BeginningAt(double time, codecs::Samples piece) {
    // Positive for a gap, negative for an overlap. With `time` 2.0, a piece at 2.5 gets 44,100
    // zeros (22,050 for each channel) in front, and one at 1.9 loses its first 8,820 values.
    const double late = std::min(piece.time - time, LongestSilence);
    auto& samples = piece.sound.samples;
    // Rounds down to whole left-right pairs before multiplying; an odd count would swap the
    // channels.
    const auto count = [](double seconds) { return static_cast<std::size_t>(seconds * Sound::Rate) * Sound::Channels; };
    if (late > SoundSlack)
        samples.insert(samples.begin(), count(late), 0);
    else if (late < -piece.sound.Seconds())
        samples.clear();
    else if (late < -SoundSlack)
        samples.erase(samples.begin(), samples.begin() + count(-late));
    return std::move(piece.sound);
}

} // namespace

// `std::jthread` puts its stop token before the given arguments, which matches `Run`. `mThread` is
// declared last, so the other members exist before the thread starts, and it is joined before they
// are destroyed.
VideoFeed::VideoFeed(std::string location, bool wantsSound)
    : mThread(std::bind_front(&VideoFeed::Run, this), std::move(location), wantsSound) {}

// Returns without waiting for the decoder. While `mSeekTo` is set, a read that was under way drops
// its result, so nothing from the old place enters the new stretch.
void VideoFeed::Seek(double time) {
    const std::scoped_lock lock(mMutex);
    mSeekTo = mTime = time;
    mStretch = {.framesEnd = time, .soundEnd = time};
    mChanged.notify_all();
}

Result<VideoFeed::Delivery> VideoFeed::Take(double time, bool waits) {
    std::unique_lock lock(mMutex);
    mTime = time;
    Delivery delivery;
    auto& frames = mStretch.frames;
    while (mOutcome) {
        // Skips to the latest frame that is due: with frames at 0.04, 0.08 and 0.12 and a `time`
        // of 0.09, the one at 0.08 is delivered and 0.12 stays. The first frame of a stretch goes
        // out whatever its time, so that there is something to show.
        for (; !frames.empty() && (!mStretch.hasDelivered || frames.front().time <= time + Rounding);
             frames.pop_front()) {
            delivery.frame = std::move(frames.front());
            mStretch.hasDelivered = true;
        }
        // Room in the queue or a later `mTime` may give the thread work.
        mChanged.notify_all();
        // A frame left in the queue is later than `time`, which proves that the one in `delivery`
        // is the right one.
        if (!waits || !frames.empty() || mStretch.areFramesOver)
            break;
        mChanged.wait(lock);
    }
    if (!mOutcome)
        return Fail(mOutcome);

    delivery.sounds = std::exchange(mStretch.sounds, {});
    delivery.duration = mDuration;
    // With frames decoded up to 2.0, playback counts as ready until 2.5.
    delivery.isReady = mStretch.areFramesOver || (mStretch.hasDelivered && time < mStretch.framesEnd + MostLag);
    delivery.isOver = mStretch.areFramesOver && time + Rounding >= std::max(mStretch.framesEnd, mStretch.soundEnd);
    return delivery;
}

// Opens without the lock, so meanwhile `Take` returns at once with an empty delivery that is not
// ready, unless it was told to wait.
void VideoFeed::Run(std::stop_token stop, std::string location, bool wantsSound) {
    const auto decoder = Open(location, wantsSound, stop);
    Result<> outcome = decoder ? Decode(**decoder, stop) : Fail(decoder);
    const std::scoped_lock lock(mMutex);
    mOutcome = std::move(outcome);
    mChanged.notify_all();
}

Result<> VideoFeed::Decode(codecs::Decoder& decoder, const std::stop_token& stop) {
    std::unique_lock lock(mMutex);
    mDuration = decoder.Duration();
    Result<> outcome;
    while (outcome && !stop.stop_requested() &&
           mChanged.wait(lock, stop, [this] { return mSeekTo || NeedsFrame() || NeedsSound(); })) {
        // Cleared before the lock is released, so a `Seek` that arrives during `decoder.Seek` is
        // kept for the next round.
        if (const auto time = std::exchange(mSeekTo, {})) {
            lock.unlock();
            outcome = decoder.Seek(*time);
            lock.lock();
        } else if (NeedsSound() && (!NeedsFrame() || mStretch.soundEnd < mStretch.framesEnd + MostLag)) {
            outcome = ReadSound(decoder, lock);
        } else {
            outcome = ReadFrame(decoder, lock);
        }
        mChanged.notify_all();
    }
    return outcome;
}

Result<> VideoFeed::ReadFrame(codecs::Decoder& decoder, std::unique_lock<std::mutex>& lock) {
    const double notBefore = mTime;
    lock.unlock();
    auto frame = decoder.NextFrame(notBefore);
    lock.lock();
    if (!frame)
        return Fail(frame);
    if (mSeekTo)
        return {};
    mStretch.areFramesOver = !*frame;
    // `mHadFrame` outlives seeks, so a seek behind the last picture is an ordinary end and not a
    // failure.
    if (!*frame)
        return mHadFrame ? Result<>() : Fail("it holds no pictures");
    mHadFrame = true;
    // A frame lasts until the next is due: at 25 a second, one at 1.0 ends at 1.04.
    mStretch.framesEnd = (*frame)->time + 1 / decoder.FrameRate();
    mStretch.frames.push_back(std::move(**frame));
    return {};
}

Result<> VideoFeed::ReadSound(codecs::Decoder& decoder, std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    auto piece = decoder.NextSamples();
    lock.lock();
    if (!piece)
        return Fail(piece);
    if (mSeekTo)
        return {};
    mStretch.isSoundOver = !*piece;
    if (*piece) {
        mStretch.sounds.push_back(BeginningAt(mStretch.soundEnd, std::move(**piece)));
        // Counts the length after padding or cutting, so the next piece is fitted to where this
        // one really ends.
        mStretch.soundEnd += mStretch.sounds.back().Seconds();
    }
    return {};
}

bool VideoFeed::NeedsFrame() const {
    return !mStretch.areFramesOver && mStretch.frames.size() < FramesAhead;
}

bool VideoFeed::NeedsSound() const {
    return !mStretch.isSoundOver && mStretch.soundEnd < mTime + SoundAhead;
}

} // namespace soma
