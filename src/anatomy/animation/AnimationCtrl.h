#pragma once

#include "anatomy/animation/AnimationViewModel.h"
#include "engine/animation/ClipPlayer.h"

namespace soma::anatomy {

class IModelAnimation {
public:
    virtual ~IModelAnimation() = default;

    virtual void Play(const std::string& animName) = 0;
    /// The current clip, from where it stands.
    virtual void Play() = 0;
    virtual void Pause() = 0;
    /// Holds the clip at that share of its length.
    virtual void Seek(float value) = 0;
    /// Plays on from that frame, at 30 a second.
    virtual void SeekFrame(float frame) = 0;
};

/// Plays the clips of the first `ClipPlayer` on or below its object as `AnimationViewModel` asks. All controllers
/// answer every request, so the pieces of a model move together.
class AnimationCtrl : public Component, public IModelAnimation {
public:
    /// An unknown name stops the clip before, and leaves none to pause or seek.
    void Play(const std::string& animName) override;
    void Play() override { Play(auto(mClipName)); }
    void Pause() override;
    /// Back to the first frame.
    void Stop();
    void Seek(float value) override;
    void SeekFrame(float frame) override;
    /// An empty name is ignored.
    void SetAnimClip(const std::string& name);
    /// Whether the clip's time is moving.
    bool IsPlaying() const;

protected:
    void Created() override;
    void Enabled() override;
    void Update() override;
    void Disabled() override;

private:
    ClipState* State() const;
    void StartClip(ClipState& state, float speed);
    void Rewind();

    Handle<AnimationViewModel> mViewModel;
    Handle<ClipPlayer> mPlayer;
    std::string mClipName;
};

} // namespace soma::anatomy
