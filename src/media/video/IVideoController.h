#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Action.h"
#include "framework/core/Any.h"

namespace soma {

class SceneObject;

/// Plays one video at a time for the video window. Times are milliseconds, a position runs from 0 to 1, and the events
/// are raised on the main thread.
class IVideoController {
public:
    virtual ~IVideoController() = default;

    /// Of the last video that was opened.
    std::string VideoPath;

    Action<std::int64_t> OnMediaTimeChanged;
    Action<float> OnMediaPositionChanged;
    /// `OnMediaStoped` is also raised at the end of the video, and after a failure, when neither `IsPlaying` nor
    /// `IsPause` holds.
    Action<> OnMediaOpening, OnMediaPlaying, OnMediaStoped;

    virtual float GetMediaLength() const = 0;
    virtual Any MediaPlayer() const = 0;
    /// A player of another kind is ignored.
    virtual void SetMediaPlayer(const Any& player) = 0;
    virtual bool IsPlaying() const = 0;
    /// Whether `OnPlay` has something to resume, or to play again.
    virtual bool IsPause() const = 0;
    virtual bool Mute() const = 0;
    virtual void SetMute(bool mute) = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void SetRate(float rate) = 0;

    /// The object that shows the picture and takes clicks. It fills `parent`.
    virtual SceneObject& GetVideoPanel(SceneObject& parent) = 0;

    /// Prepares for a new video.
    virtual void OnInit() = 0;
    /// A file or an http(s) address; a relative path lies in the streaming-assets folder. A failure is logged, also one
    /// that shows only later.
    virtual bool OnOpenAndPlay(const std::string& path) = 0;
    virtual bool OnPlay() = 0;
    virtual void OnPause() = 0;
    /// Pauses at the start.
    virtual void OnStop() = 0;
    virtual void OnSeek(float position) = 0;
    /// Once a frame while the video is shown.
    virtual void OnUpdate() = 0;
    virtual void OnClose() = 0;
    /// Closes, and destroys the panel.
    virtual void OnRelease() = 0;
};

class IVideoPlayer {
public:
    virtual ~IVideoPlayer() = default;
    virtual Any GetMediaPlayer() const = 0;
};

} // namespace soma
