/*
 * Poses scene objects from the tracks of one clip. The constructor resolves each track's path to
 * an object once; after that `Advance` moves the time, `HasRunOut` compares it with the ends, and
 * `Apply` samples the bound tracks and writes the values. The stored time is never wrapped or
 * clamped here; only `Apply` folds it, into a local value.
 */
#include "engine/animation/ClipState.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace soma {
namespace {

void ApplyValue(SceneObject& object, TrackKind kind, Vec4 value, float weight) {
    switch (kind) {
    case TrackKind::Position:
        return object.SetLocalPosition(Lerp(object.LocalPosition(), Vec3(value), weight));
    case TrackKind::Rotation:
        // The track keeps w last while the quaternion's constructor takes it first.
        return object.SetLocalRotation(
            Lerp(object.LocalRotation(), glm::normalize(Quat(value.w, value.x, value.y, value.z)), weight));
    case TrackKind::Euler:
        return object.SetLocalRotation(Lerp(object.LocalRotation(), FromEuler(Vec3(value)), weight));
    case TrackKind::Scale:
        return object.SetLocalScale(Lerp(object.LocalScale(), Vec3(value), weight));
    case TrackKind::Alpha:
        if (auto* group = object.Get<CanvasGroup>())
            group->alpha = Lerp(group->alpha, value.x, weight);
        return;
    }
}

} // namespace

ClipState::ClipState(std::shared_ptr<const AnimationClip> clip, SceneObject& root)
    : mClip(std::move(clip)), mLength(mClip->Length()) {
    // A binding points into the clip's own list of tracks. The shared clip keeps that list alive,
    // but adding or removing tracks afterwards would leave the pointers dangling.
    for (const AnimationTrack& track : mClip->tracks) {
        if (!track.IsValid())
            Log::Error("Clip \"{}\": the track of \"{}\" is malformed", mClip->Name(), track.path);
        else if (SceneObject* object = track.path.empty() ? &root : root.Find(track.path))
            mBindings.push_back({&track, object});
    }
}

void ClipState::Advance() {
    time += speed * Clock::Delta();
}

bool ClipState::HasRunOut() const {
    return !mClip->loop && ((speed > 0 && time >= mLength) || (speed < 0 && time <= 0));
}

void ClipState::Apply(float weight) const {
    // A looping clip held at exactly its length shows its last pose, as a seek to the end expects.
    const bool wraps = mClip->loop && mLength > 0 && time != mLength;
    // The modulo rounds down, so backward play wraps too: with a length of 2, time 5 samples at 1
    // and time -0.5 at 1.5.
    const float at = wraps ? glm::mod(time, mLength) : time;
    for (const auto& [track, object] : mBindings)
        if (object)
            ApplyValue(*object, track->kind, track->Sample(at), weight);
}

} // namespace soma
