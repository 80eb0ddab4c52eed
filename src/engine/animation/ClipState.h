#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/SceneObject.h"

namespace soma {

/// A clip bound to the objects that it moves, and how far it has come.
class ClipState {
public:
    /// A track that is malformed is logged and left out; one whose object is not below `root` is passed over.
    ClipState(std::shared_ptr<const AnimationClip> clip, SceneObject& root);

    /// Seconds. For a looping clip it grows past the length.
    float time = 0;
    float speed = 1;
    /// Whether the clip is playing, even at speed 0.
    bool enabled = false;

    const AnimationClip& Clip() const { return *mClip; }
    float Length() const { return mLength; }
    /// 1 at the end of the first round.
    float NormalizedTime() const { return mLength > 0 ? time / mLength : 1; }
    void SetNormalizedTime(float normalized) { time = normalized * mLength; }

    /// Moves the time on by one frame.
    void Advance();
    /// Whether a clip that does not loop has played to its end, or backwards to its start.
    bool HasRunOut() const;
    /// Poses the objects. A weight under 1 blends from the pose they have.
    void Apply(float weight = 1) const;

private:
    struct Binding {
        const AnimationTrack* track;
        Handle<SceneObject> object;
    };

    std::shared_ptr<const AnimationClip> mClip;
    float mLength;
    std::vector<Binding> mBindings;
};

} // namespace soma
