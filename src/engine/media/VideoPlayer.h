#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Threads.h"
#include "engine/media/Codecs.h"
#include "engine/media/Voice.h"
#include "engine/render/Texture.h"

namespace soma {

class VideoFeed;

/// Plays a video into a texture. Decoding runs on a thread, and no call waits for it; only under a stepped clock does
/// `Update` wait for a local file, so that every run shows the same frames. Times are seconds.
class VideoPlayer : public Object {
public:
    enum class State { Closed, Playing, Paused, Ended };

    VideoPlayer();
    ~VideoPlayer() override;

    /// Starts a local location (see Locations.h) or an http(s) address. What cannot be told at once goes to `Failed`.
    Result<> Open(const std::string& location);
    void Close();
    /// After the end, from the start.
    void Play();
    void Pause();
    /// After the end this pauses at that time.
    void Seek(double time);
    /// Once a frame. The events are raised from here.
    void Update();

    State GetState() const { return mState; }
    double Time() const { return mTime; }
    /// 0 until the video has opened, and for one of unknown length.
    double Duration() const { return mDuration; }
    /// Always the same texture, which is empty before the first frame.
    const std::shared_ptr<Texture>& Output() const { return mOutput; }

    float volume = 1;
    /// From a quarter to four times the speed. The sound keeps its pitch.
    float rate = 1;

    /// The first frame is there.
    Action<> Started;
    Action<> Ended;
    /// The player has closed.
    Action<const std::string&> Failed;

private:
    void SetState(State state);
    void ApplyToVoice();
    void Queue(Sound sound);
    float Rate() const;
    double NextTime() const;

    std::unique_ptr<VideoFeed> mFeed;
    std::shared_ptr<Texture> mOutput = std::make_shared<Texture>();
    Voice mVoice;
    /// For the rate that it was made for; none where that is 1, and where it could not be made the voice is faster.
    std::unique_ptr<codecs::Stretcher> mStretcher;
    float mStretched = 1;
    State mState = State::Closed;
    double mTime = 0, mDuration = 0;
    /// The time at which the voice was last cleared.
    double mVoiceStart = 0;
    bool mIsRemote = false;
    /// While the feed is not ready, the clock stands still.
    std::optional<LoadingScope> mWaiting;
};

} // namespace soma
