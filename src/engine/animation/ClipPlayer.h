#pragma once

#include <deque>

#include "engine/animation/Animated.h"
#include "engine/animation/ClipState.h"

namespace soma {

/// Plays named clips, one at a time, on its object and those below it.
class ClipPlayer : public Animated {
public:
    /// Whether the default clip starts each time the component is enabled.
    bool playAutomatically = false;

    void AddClip(std::shared_ptr<AnimationClip> clip);
    /// The first clip unless another is named; empty without clips.
    std::string DefaultClip() const;
    /// Null for an unknown name. Good for as long as the component lives.
    ClipState* State(std::string_view name);

    /// Stops the other clips. A clip that is playing goes on from where it is. False for an unknown name.
    bool Play(std::string_view name);
    bool Play() { return Play(DefaultClip()); }
    /// Rewinds every clip and leaves the pose as it is.
    void Stop();
    /// Also at speed 0; no longer once a clip that does not loop has run out.
    bool IsPlaying() const;
    /// Poses the objects for the playing clip now.
    void Sample() const;

    void Describe(Fields& fields) override;

protected:
    void Enabled() override;
    void Disabled() override;
    void Animate() override;

private:
    std::vector<std::shared_ptr<AnimationClip>> mClips;
    std::string mDefaultClip;
    /// Bound on first need, when the whole tree is there.
    std::deque<ClipState> mStates;
};

} // namespace soma
